// The bulldozer's work: offering the button, picking up, dropping, and making way at the win.
#include <algorithm>
#include <cmath>

#include "engine/core/TimedScript.h"
#include "tumblewick/TimerCreator.h"
#include "tumblewick/vidadavUdirad/Mosko.h"
#include "tumblewick/vidadavUdirad/Trou.h"
#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"

namespace tumblewick::vidadavUdirad {
namespace {

using engine::Point;
using engine::Promise;

constexpr double liftSeconds = 0.5;

// At the win it hurries off the widest screen, waits, and rolls back in to watch the landing.
constexpr double hurryFactor = 1.5;
constexpr double awaySeconds = 1;
constexpr double returnPixels = 370;
constexpr double returnSlowness = 1.75;
constexpr double returnPixelsAboveTrou = 100;

// Later children are drawn on top, so a later place in the parent's list means in front. If
// `other` has a different parent, the search for it ends at the list's end and the answer is
// false.
bool isDrawnOver(const engine::EntityPtr& one, const engine::EntityPtr& other) {
  if (!one->parent()) return false;
  const auto siblings = one->parent()->children();
  return std::ranges::find(siblings, one) > std::ranges::find(siblings, other);
}

}  // namespace

void Mosko::showPickupUI(const std::shared_ptr<GameObject>& item) {
  // A repeated call for the item already on offer keeps its button instead of creating another.
  if (!_isActive || _offer.isFor(*item)) return;
  _offer.show(_manager->createObject(btnPickDropInfo, _manager->get_movingUI()->entity()), item);
  setPickupButtonLoc();
}

void Mosko::hidePickupUI(const GameObject& item) {
  if (_offer.isFor(item)) _offer.withdraw();
}

Point Mosko::getBtnLoc(bool overwriteSens, int newSens) const {
  return _offer.location(*_sp, overwriteSens ? newSens : facing());
}

void Mosko::setPickupButtonLoc() const {
  const auto& button = get_pickupBtn();
  if (!button) return;
  button->setPosition(getBtnLoc());
  button->setScale(get_depthScaleFactor());
}

// The stages run one after another, each waiting for the promise of the one before: turn to the
// item, lift it, turn to the hole, report. The selection goes to None first and comes back to
// Bulldozer only after the last turn.
void Mosko::pickupItem(const std::shared_ptr<Materiau>& item) {
  hidePickupUI(*item);
  _manager->selectionEventSignal.emit(AirportWheelo::None);

  const Promise lifted = after(turnToItem(*item), [this, item] {
    // Set before the lift starts, because animatePickingUp puts this material into the pick-up
    // clip.
    _look.materiau = item->get_type();
    _manager->deleteMateriau(*item);
    return animatePickingUp();
  });
  const Promise turned = after(lifted, [this] { return turnToTrou(); });
  after(turned, [this] {
    _look.updateAnimState();
    _manager->pickedRightItem();
    _manager->selectionEventSignal.emit(AirportWheelo::Bulldozer);
  });
}

Promise Mosko::turnToItem(const Materiau& item) {
  const Point way = item.get_sprite()->position() - _sp->position();
  // An item 80 wide that is 30 pixels to the side is within its half width of 40, so the bulldozer
  // shows its front or back. At 50 pixels it turns to that side, or succeeds at once if it already
  // faces it.
  if (std::abs(way.x) < item.info->width / 2) {
    _look.activeState = isDrawnOver(item.entity(), entity()) ? MoskoState::face : MoskoState::dos;
    return changeDirection(_look.activeState, false);
  }
  if (sideOf(way.x) == facing()) return Promise::succeeded();
  return turnTo(sideOf(way.x), /*throughFront=*/way.y > 0);
}

Promise Mosko::animatePickingUp() {
  _look.isPickingUp = true;
  _look.updateAnimState();
  emitMessage(onPickingUp);
  return after(TimerCreator::createTimer(entity(), "pickingUp", liftSeconds)->promise, [this] {
    // The material is set by now, so clearing the flag moves the same facing on to its "_high"
    // state.
    _look.isPickingUp = false;
    _look.updateAnimState();
  });
}

Promise Mosko::turnToTrou() {
  // The lift may have left the front or back as the facing, so the side view is restored before
  // the turn is judged.
  _look.activeState = MoskoState::profil;
  const double side = _steering.trou.x > _sp->x.get() ? 1 : -1;
  if (side == _headingSide && side == facing()) return Promise::succeeded();
  return turnTo(side, /*throughFront=*/side > 0);
}

void Mosko::dropItem() {
  if (!get_isCarryingItem()) return;
  // Both calls need the material's number, so it is cleared only after them. The state is then
  // rebuilt without "_high".
  _manager->setMateriauAsDone(_look.materiau);
  _trou->fillOneLayer(_look.materiau);
  _look.materiau = 0;
  _look.updateAnimState();

  if (_manager->ifAllMateriauxDone()) {
    _manager->endGame();
  } else {
    _manager->itemDropped();
    _manager->selectionEventSignal.emit(AirportWheelo::Bulldozer);
  }
}

void Mosko::onGameEvents(GameEvent event) {
  if (event != GameEvent::Win || !_isActive) return;
  _isActive = false;
  moveAway();
}

void Mosko::moveAway() {
  // The side on which it already stands, so that it drives away from the hole and not across it.
  const double side = _sp->x.get() > _steering.trou.x ? 1 : -1;
  const Promise turned = side == facing() ? changeDirection(MoskoState::profil, false, side)
                                          : turnTo(side, /*throughFront=*/side > 0);
  after(turned, [this, side] { driveOffAndBack(side); });
}

void Mosko::driveOffAndBack(double side) {
  namespace steps = engine::steps;
  // For a scene 1024 wide and a bulldozer 200 wide this is 512 + 100 + 170 = 782 pixels from the
  // hole. The roll back in covers 370 of them, so it ends 412 from the hole.
  const double offScreen =
      _sceneSp->naturalSize().width / 2 + info->width / 2 + RunwayView::sceneOffset;
  const Point wings = _steering.trou + Point{offScreen * side, -returnPixelsAboveTrou};
  const double way = wings.x - _sp->x.get();

  entity()->emplace<engine::TimedScript>()->run(steps::sequence({
      steps::animateBy(engine::valueOf(_sp, &engine::Sprite::x), way,
                       std::abs(way) / (pixelsPerSecond * hurryFactor)),
      steps::delay(awaySeconds),
      steps::call(guarded([this, wings, side] {
        // The drive out changed only x. The new height is set here, after the wait, together with
        // the turn back towards the hole.
        _sp->setPosition(wings);
        changeDirection(MoskoState::profil, false, -side);
      })),
      steps::moveBy(_sp, {-returnPixels * side, 0}, returnPixels / pixelsPerSecond * returnSlowness,
                    engine::Ease::QuadOut),
  }));
}

}  // namespace tumblewick::vidadavUdirad
