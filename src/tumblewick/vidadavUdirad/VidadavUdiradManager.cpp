// How the manager runs a game. VidadavUdiradManagerSetUp.cpp builds it.
#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Button.h"
#include "tumblewick/TimerCreator.h"
#include "tumblewick/vidadavUdirad/Mosko.h"
#include "tumblewick/vidadavUdirad/Pipsy.h"
#include "tumblewick/vidadavUdirad/Trou.h"

namespace tumblewick::vidadavUdirad {
namespace {

using Manager = VidadavUdiradManager;

constexpr const char* rappelTimerName = "rappel";

}  // namespace

void Manager::onGameEvents(GameEvent event) {
  // A Start that comes before the set-up is complete is dropped, not kept for later.
  if (event != GameEvent::Start || !_isSetUp) return;
  _isStarted = true;
  // Goes out through the signal, so that the manager's own listener records the selection along
  // with the others who hear it.
  selectionEventSignal.emit(AirportWheelo::Bulldozer);
}

// The pointer.

void Manager::setPointerEvents() {
  listen(_sceneSp->pointerDown, [this](const auto& event) { routePointer(event, true); });
  listen(_sceneSp->pointerUp, [this](const auto& event) { routePointer(event, false); });
}

void Manager::routePointer(const engine::PointerEvent& event, bool isPress) {
  if (!_isStarted) return;
  // The none entity stands for a miss, so that the lookups below need no null check.
  const auto hit = event.hit ? event.hit->entity() : engine::Entity::none();
  // A button keeps its press from the scene's messages. A release over one must still stop the
  // bulldozer here, or it would go on following a pointer that has been lifted.
  if (hit->findUp<engine::Button>()) {
    const auto mosko = get_mosko();
    if (!isPress && mosko && mosko->get_isCheckingPointerMovement()) {
      mosko->set_isCheckingPointerMovement(false);
    }
  } else if (const auto character = hit->findUp<AirportCharacter>()) {
    emitMessage(character->pointerMessages().of(event.source, isPress), character->entity());
  } else {
    const PointerMessages own{onSceneTouchDown, onSceneTouchUp, onSceneMouseDown, onSceneMouseUp};
    emitMessage(own.of(event.source, isPress));
  }
  // Recorded for buttons too, but not before the game has started.
  _lastEventSource = event.source;
}

// Pick-ups and drops.

int Manager::get_nbMateriauxLeftToFind() const {
  // Counts the entries not yet done: three on the list with one done give 2. An empty list gives
  // 0.
  return static_cast<int>(std::ranges::count(_selectedMateriauTypes, false, &MateriauToFind::done));
}

void Manager::pickedWrongItem() {
  ++_nbEchec;
  emitMessage(onPickedWrongItem);
  updateRappelTimer();
}

void Manager::deleteMateriau(const Materiau& mat) {
  mat.entity()->dispose();
}

void Manager::pickedRightItem() {
  emitMessage(onPickedRightItem);
  // The bulldozer must already count as carrying by now, as the arrow check does nothing
  // otherwise.
  checkFlecheSens();
  // No reminder runs during the carrying; `itemDropped` starts the next one.
  deleteRappelTimer();
}

void Manager::setMateriauAsDone(int type) {
  // An unlisted type finds no entry and changes nothing.
  const auto entry = std::ranges::find(_selectedMateriauTypes, type, &MateriauToFind::type);
  if (entry != _selectedMateriauTypes.end()) entry->done = true;
}

void Manager::itemDropped() {
  reportDrop();
  updateRappelTimer();
}

void Manager::endGame() {
  gameEventSignal.emit(GameEvent::Win);
  _fleche.remove();
  if (_nbEchec == 0) awardBadge(Games::VidadavUdirad, difficulty.value());
  reportDrop();
  // The script hears of the last drop at once, but of the full hole only after the glide. Unlike
  // `itemDropped`, this starts no new reminder.
  after(animateCameraToCenter(), [this] { emitMessage(onAllMateriauxDropped); });
}

void Manager::reportDrop() {
  if (const auto trou = get_trou()) emitMessage(trou->onDropSuccess, trou->entity());
}

// The reminder.

void Manager::updateRappelTimer() {
  deleteRappelTimer();
  setRappelTimer();
}

// Overwrites `_rappelTimer` without cancelling it, so call it through `updateRappelTimer`, which
// deletes the old one first.
void Manager::setRappelTimer() {
  _rappelTimer = TimerCreator::runAfter(*this, rappelTimerName, delayInSecBeforeRappel, [this] {
    // Let go first: the script may answer by starting the next one.
    _rappelTimer.reset();
    emitMessage(onRappel);
  });
}

void Manager::deleteRappelTimer() {
  if (!_rappelTimer) return;
  // The member is emptied before the cancelling, so that anything that comes back here meanwhile
  // finds no timer.
  std::exchange(_rappelTimer, nullptr)->cancel();
  TimerCreator::removeTimer(rappelTimerName);
}

// The view.

double Manager::getRelativePosXToScreen(const engine::SpritePtr& sp, double locX) const {
  // With a sprite, `locX` is ignored. Without one, a layer at screen x -500 puts its 800 at 300.
  return sp ? RunwayView::screenX(*sp) : RunwayView::screenX(*_layers.gameLayer) + locX;
}

void Manager::moveCamera(double val) {
  const Direction direction = val < 0 ? Direction::Right : Direction::Left;
  // Stores the new direction and compares the old one. Values of -3, -3 and 2 tell the drone
  // Right, nothing, then Left; a zero counts as Left.
  if (std::exchange(_movingCameraDirection, direction) != direction) {
    if (const auto pipsy = get_pipsy()) pipsy->move(direction);
  }
  cameraLocked = _view.slide(val);
  checkFlecheSens();
}

void Manager::cameraNotMoving() {
  // Calls after the first do nothing until `moveCamera` sets a direction again.
  if (!std::exchange(_movingCameraDirection, std::nullopt)) return;
  if (const auto pipsy = get_pipsy()) pipsy->stopMoving();
}

void Manager::setCameraLoc(double locX) {
  // The slide is the point's present screen x, negated: a point at 300 needs -300 to reach the
  // left edge.
  const CameraLock lock = _view.slide(-getRelativePosXToScreen(nullptr, locX));
  // Only a lock is stored; an Unlocked result leaves the earlier value, whereas `moveCamera`
  // overwrites it either way.
  if (lock != CameraLock::Unlocked) cameraLocked = lock;
}

engine::Promise Manager::animateCameraToCenter() {
  _isGliding = true;
  // The distance is the screen's middle less the hole's screen x: on a screen 1000 wide, a hole at
  // 700 gives -200. The timer then lasts as long as the glide.
  const double seconds =
      _view.glide(screenWidth() / 2 - getRelativePosXToScreen(nullptr, trouLoc().x));
  return TimerCreator::createTimer(entity(), "camera", seconds)->promise;
}

void Manager::sortZ(const engine::SpritePtr& specificSp, double directionY) {
  // A sprite that is already frontmost and moves towards greater y stays frontmost, so the sorting
  // can be spared. The default direction of -1 never takes this way out.
  if (specificSp && directionY > 0 && _layers.isFrontmost(specificSp)) return;
  const auto trou = get_trou();
  _layers.sortByDepth(trou ? trou->entity() : engine::Entity::none());
}

void Manager::checkFlecheSens() const {
  const auto mosko = get_mosko();
  if (!mosko || !mosko->get_isCarryingItem()) return;
  _fleche.pointTo(getRelativePosXToScreen(nullptr, trouLoc().x), screenWidth());
}

}  // namespace tumblewick::vidadavUdirad
