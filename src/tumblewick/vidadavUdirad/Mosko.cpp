// How the bulldozer drives. MoskoWork.cpp has what it does with materials.
#include "tumblewick/vidadavUdirad/Mosko.h"

#include <cmath>
#include <utility>

#include "engine/System.h"
#include "engine/core/Text.h"
#include "engine/display/Pointer.h"
#include "tumblewick/TimerCreator.h"
#include "tumblewick/vidadavUdirad/Pipsy.h"
#include "tumblewick/vidadavUdirad/Trou.h"
#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"

namespace tumblewick::vidadavUdirad {
namespace {

using engine::Point;
using engine::Promise;

/// It stands still while the pointer is this near.
constexpr double deadZonePixels = 20;
/// Against an edge of the runway, a step with less than this share of its length left along the
/// edge counts as none. With the pointer beyond the edge and a little to one side, it would
/// otherwise creep toward that side ever more slowly, its tracks turning and its engine running,
/// long after it seemed to stand. Held at the top of the screen, the pointer is then about as near
/// across as the dead zone.
constexpr double leastShareOfAStep = 0.05;
constexpr double turnSeconds = 0.15;

}  // namespace

void Mosko::describe(engine::Class<Mosko>& type) {
  type.path("tumblewick.vidadavUdirad.Mosko", "The template of the bulldozer.")
      .extends<AirportCharacter>();
  type.property("btnPickDropInfo", &Mosko::btnPickDropInfo,
                "The template of its button, a PickupDropButton.");
  type.message("onSelect", &Mosko::onSelect, "Each time that it is selected.");
  type.message("onStartMoving", &Mosko::onStartMoving, "It changes to a moving state.");
  type.message("onStopMoving", &Mosko::onStopMoving, "It changes to a still one.");
  type.message("onPickingUp", &Mosko::onPickingUp, "It starts to lift a material.");
}

void Mosko::onStart() {
  AirportCharacter::onStart();
  _trou = _manager->get_trou();
  _parentSprite = entity()->parent()->findUp<engine::Sprite>();
  if (!_trou) throwLacking("the hole");
  if (!_objectSprite) throwLacking("states");

  _steering = {.area = _parentSprite->naturalSize(),
               .trou = _trou->get_sprite()->position(),
               .world = entity()->findUp<engine::PhysicsWorld>()};
  _look.sprite = _objectSprite;
  _look.updateAnimState();
  _isActive = true;

  listen(_manager->selectionEventSignal, [this](AirportWheelo wheelo) { onSelection(wheelo); });
  listen(_objectSprite->state.changed, [this](const std::string& now, const std::string& before) {
    const bool moves = MoskoLook::isMovingState(now);
    if (moves != MoskoLook::isMovingState(before))
      emitMessage(moves ? onStartMoving : onStopMoving);
  });
  if (const auto state = _look.missingState()) throwLacking("a state " + engine::inQuotes(*state));
}

void Mosko::onSelection(AirportWheelo wheelo) {
  if (wheelo == AirportWheelo::Drone && _isCheckingPointerMovement) {
    set_isCheckingPointerMovement(false);
  }
  if (!_isActive) return;

  const bool wasSelected = std::exchange(_isSelected, wheelo == AirportWheelo::Bulldozer);
  if (_isSelected) {
    emitMessage(onSelect);
  } else if (wasSelected) {
    _look.isMoving = false;
    _look.updateAnimState();
    tellDroneToStop();
  }
}

bool Mosko::set_isCheckingPointerMovement(bool val) {
  if (!_isSelected) return false;
  _isCheckingPointerMovement = val;
  _look.isMoving = false;
  if (!val) tellDroneToStop();
  _look.updateAnimState();
  return val;
}

void Mosko::tellDroneToStop() const {
  if (const auto pipsy = _manager->get_pipsy()) pipsy->stopMoving();
}

Point Mosko::get_actualLoc() const {
  return _sp->position() + Point{0, info->height / 2 - _sp->anchorY.get()};
}

Point Mosko::get_pointerLoc() const {
  const auto toLayer = _parentSprite->toWorld().inverse().value_or(engine::Transform());
  return toLayer.apply(engine::System::current().pointer().position());
}

double Mosko::get_depthScaleFactor() const {
  return _manager->depthScaleAt(_sp->y.get());
}

double Mosko::getPositionRelativeToScreen() const {
  return _manager->getRelativePosXToScreen(_sp) / _sceneSp->naturalSize().width;
}

void Mosko::scaleFacing(double side) const {
  _sp->scaleX.set(side * get_depthScaleFactor());
  _sp->scaleY.set(get_depthScaleFactor());
}

void Mosko::onUpdate(double dt) {
  if (_look.isPickingUp) _look.setMateriauPos();
  if (!_isActive) return;
  AirportCharacter::onUpdate(dt);
  if (!std::exchange(_hasScaleBeenInit, true)) scaleFacing(facing());

  const bool isHeld = engine::System::current().pointer().isDown();
  if (_isSelected && !_isTurning && _isCheckingPointerMovement && isHeld) followPointer(dt);
}

void Mosko::followPointer(double dt) {
  const bool wasMoving = _look.isMoving;
  const Point way = get_pointerLoc() - get_actualLoc();
  const bool isFar = way.length() > deadZonePixels;

  if (isFar && way.x * facing() < 0) {
    _look.isMoving = true;
    _isTurning = true;
    turnTo(sideOf(way.x), /*throughFront=*/way.y > 0);
    return;
  }

  const Point step = isFar ? stepToward(way, dt) : Point();
  _look.isMoving = step != Point();
  if (_look.isMoving != wasMoving) _look.updateAnimState();

  pushView(step.x);
  _sp->setPosition(_sp->position() + step);
  if (step.y != 0) {
    scaleFacing(facing());
    _manager->sortZ(_sp, step.y);
  }
  setPickupButtonLoc();
}

Point Mosko::stepToward(Point way, double dt) {
  _headingSide = sideOf(way.x);
  const double length = pixelsPerSecond * get_depthScaleFactor() * dt;
  const Point step = adjustDeplacementToObstacles(way * (length / way.length()));
  const bool isAgainstAnEdge = step.x == 0 || step.y == 0;
  return isAgainstAnEdge && step.length() < leastShareOfAStep * length ? Point() : step;
}

Point Mosko::adjustDeplacementToObstacles(Point dep) {
  const Point from = _sp->position();
  const Point step = _steering.keptInArea(from, dep);
  if (!_steering.leadsToTrou(from, step)) return step;

  if (get_isCarryingItem()) {
    _manager->selectionEventSignal.emit(AirportWheelo::None);
    dropItem();
    return {};
  }
  const auto direction = _steering.wayRound(from, std::atan2(dep.y, dep.x));
  if (!direction) return {};
  const Point detour = *direction * dep.length();
  // In line with a pointer on the hole, it would pass it, turn back, and flicker to and fro.
  if (std::abs(get_pointerLoc().x - from.x) <= std::abs(detour.x)) return {};
  _headingSide = sideOf(detour.x);
  return detour;
}

void Mosko::pushView(double stepX) const {
  // From the middle of the screen on, the runway slides under it instead.
  const double place = getPositionRelativeToScreen();
  const CameraLock lock = _manager->cameraLocked;
  if ((stepX > 0 && place >= 0.5 && lock != CameraLock::LockedLeft) ||
      (stepX < 0 && place <= 0.5 && lock != CameraLock::LockedRight)) {
    _manager->moveCamera(-stepX);
  } else {
    _manager->cameraNotMoving();
  }
}

Promise Mosko::turnTo(double side, bool throughFront) {
  _headingSide = side;
  return changeDirection(MoskoState::profil, true, throughFront ? 1 : -1);
}

Promise Mosko::changeDirection(MoskoState state, bool useIntermediaire, double sens) {
  if (!useIntermediaire) {
    _look.showFrom(state);
    scaleFacing(state == MoskoState::profil ? sens : facing());
    return Promise::succeeded();
  }

  _look.showFrom(sens > 0 ? MoskoState::face : MoskoState::dos);
  scaleFacing(1);
  if (const auto& button = get_pickupBtn()) {
    const double x = getBtnLoc(true, _headingSide < 0 ? -1 : 1).x;
    button->x.animateTo(x, turnSeconds, engine::Ease::QuadOut);
  }
  const auto timer = TimerCreator::createTimer(entity(), "MoskoDirection", turnSeconds);
  return after(timer->promise, [this] { endTurn(); });
}

void Mosko::endTurn() {
  _look.showFrom(MoskoState::profil);
  scaleFacing(sideOf(_headingSide));
  // Any turn ends the wait: this one may have replaced the one that the pointer began.
  if (std::exchange(_isTurning, false)) _manager->cameraNotMoving();
}

}  // namespace tumblewick::vidadavUdirad
