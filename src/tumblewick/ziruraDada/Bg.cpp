/*
 * Scrolls a tile down the screen and, where it holds an obstacle, plays that obstacle's track
 * actions on the vehicle. Each frame moves the tile, measures the vehicle's advance into it, and
 * takes from _trackActions what has come due. An action is performed at once, unless the tile has
 * been triggered without success; then it waits in _missedActions. rattraperMissedObstacles later
 * empties that queue, setting the vehicle where it would have been by now and running what is left
 * of each action.
 */
#include "tumblewick/ziruraDada/Bg.h"

#include <string>

#include "tumblewick/ziruraDada/Car.h"
#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

namespace tumblewick::ziruraDada {

using enum TrackActionType;

void Bg::describe(engine::Class<Bg>& type) {
  type.path("tumblewick.ziruraDada.Bg", "A tile of road or scenery that scrolls with the race.")
      .extends<GameObject>();
  type.property("specialType", &Bg::specialType, "The obstacle that it holds, if any.");
}

void Bg::onStart() {
  RaceObject::onStart();
  // A tile made in mid-race has missed the Go event, so it asks the race whether it is moving.
  _isMoving = race() && race()->get_isMoving();
  _trackActions = TrackEvents::getEvents(specialType);
}

void Bg::onRaceEvents(RaceEvent event, const RaceEventInfos& /*infos*/) {
  if (event == RaceEvent::Go) _isMoving = true;
  if (event == RaceEvent::Stop) _isMoving = false;
}

void Bg::onUpdate(double dt) {
  RaceObject::onUpdate(dt);
  const auto manager = race();
  if (!_isMoving || !manager) return;
  if (_carRef.expired()) _carRef = manager->get_car();

  const double speed = manager->get_speed();
  _sp->y.add(speed * dt * _speedRate);
  // Actions wait for a speed above 0 because the vehicle divides by it to time its moves.
  if (_trackActions.empty() || bottomEdge() <= 0 || speed <= 0) return;
  if (const auto car = _carRef.lock()) runDueActions(*car);
}

// Both values are heights on the screen, where y grows downward: a bottom edge at 500 and an image
// top at 420 give an advance of 80, and a bottom edge at 300 gives -120.
double Bg::getCarYLocInBg() const {
  const auto car = _carRef.lock();
  return bottomEdge() - (car ? car->imageTop() : 0);
}

double Bg::get_triggerDiffY() const {
  if (!_missedActions.empty()) return _missedActions.front().targetY;
  return _trackActions.empty() ? 0 : _trackActions.front().targetY;
}

void Bg::reset() {
  isSuccess = false;
  isTriggered = false;
  _trackActions = TrackEvents::getEvents(specialType);
  _missedActions.clear();
}

void Bg::runDueActions(Car& car) {
  const double advance = getCarYLocInBg();
  // Only the front is examined, so the actions must be in ascending order of targetY.
  while (!_trackActions.empty() && advance > _trackActions.front().targetY) {
    const TrackAction& action = _trackActions.front();
    // The reference stays valid, since a span does not own its elements and only the view gets
    // shorter.
    _trackActions = _trackActions.subspan(1);
    // Tested anew for each action: a HitEvent sets isTriggered, so actions after it are deferred
    // even within the same frame.
    if (isTriggered && !isSuccess) {
      defer(action, car);
    } else {
      perform(action, car);
    }
  }
}

void Bg::perform(const TrackAction& action, Car& car) {
  const double value = action.value;
  const double length = action.lengthInPx;
  switch (action.actionType) {
    case MoveX:
      return car.moveToX(value, length);
    case MoveY:
      return car.moveToY(value, length);
    case Rotate:
      return car.rotateTo(value, length);
    case Scale:
      return car.scaleTo(value, length);
    case ChangeSpeed:
      return car.changeSpeed(value, length, specialType == TrackSpecialType::NarrowPath);
    case Freiner:
      // The tile's sprite goes along because the marks are laid on the tile.
      return car.freine(value, length, *_sp);
    case RunCreatorAction:
      return emitMessage(std::string(action.message));
    case CarBackToRegularTrack:
      return;
    case HitEvent:
      // A disabled vehicle uses up the event without triggering the tile, so the actions after it
      // run undeferred.
      if (!car.get_isEnabled()) return;
      isTriggered = true;
      return race()->raceEventsSignal.emit(RaceEvent::ObstacleReached,
                                           ObstacleInfos{specialType, shared(this)});
  }
}

void Bg::defer(const TrackAction& action, Car& car) {
  const TrackActionType type = action.actionType;
  // These two never enter the queue, so catchUp has no case to make for them.
  if (type == HitEvent || type == CarBackToRegularTrack) return perform(action, car);

  _missedActions.push_back(action);
  // The same action with its neutral value and no length holds the vehicle as it is.
  if (type == MoveX || type == MoveY || type == Rotate) perform({type, 0, 0}, car);
  // A scale at rest is 1, not 0, hence the separate line. RunCreatorAction and Freiner match
  // neither line and are only queued.
  if (type == Scale || type == ChangeSpeed) perform({type, 0, 1}, car);
}

void Bg::rattraperMissedObstacles() {
  const auto car = _carRef.lock();
  if (!car) return;
  const double advance = getCarYLocInBg();
  while (!_missedActions.empty() && advance > _missedActions.front().targetY) {
    // A copy, because pop_front destroys the element.
    const TrackAction action = _missedActions.front();
    _missedActions.pop_front();
    catchUp(action, advance - action.targetY, *car);
  }
}

// For an action due at 200 and an advance of 260, passedPx is 60. The loop lets in only values
// above 0, so an action without length counts as complete and the ramp is not asked to divide by
// 0.
void Bg::catchUp(TrackAction action, double passedPx, Car& car) {
  const bool isComplete = passedPx > action.lengthInPx;
  const auto caughtUp = [&](const engine::AnimatedValue& from, double to) {
    return isComplete ? to : getNewFloatVal(from.get(), to, action.lengthInPx, passedPx);
  };

  engine::Sprite& body = *car.get_sprite();
  const engine::Point start = car.startPoint();
  switch (action.actionType) {
    case MoveX:
      body.x.set(caughtUp(body.x, start.x + action.value));
      break;
    case MoveY:
      body.y.set(caughtUp(body.y, start.y + action.value));
      break;
    case Rotate:
      body.rotation.set(caughtUp(body.rotation, action.value));
      break;
    case Scale:
      body.setScale(caughtUp(body.scaleX, action.value));
      break;
    case RunCreatorAction:
      // Returns, so that the message is not sent a second time by the perform at the end.
      return perform(action, car);
    // ChangeSpeed and Freiner set no value here: once their length has passed they are dropped,
    // otherwise they run for the rest of it.
    default:
      break;
  }

  if (isComplete) return;
  // Only the remaining road is animated: with a length of 120 and 60 passed, the last 60 pixels
  // lead to the same end value.
  action.lengthInPx -= passedPx;
  perform(action, car);
}

// From 0 to 90 over 120 pixels, 60 pixels give 45. lengthInPx must not be 0.
double Bg::getNewFloatVal(double initVal, double endVal, double lengthInPx, double diffY) {
  return initVal + (endVal - initVal) * diffY / lengthInPx;
}

}  // namespace tumblewick::ziruraDada
