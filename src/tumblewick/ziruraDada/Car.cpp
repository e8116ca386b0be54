/*
 * Turns race events and the tiles' track actions into changes of the vehicle's sprite, of the
 * race's speed and of what the scene script is told. The place taken at each Go is the origin for
 * the moves that follow. Lengths in pixels become seconds through secondsFor, which reads the
 * speed of that moment, so a change of speed does not retime a move already begun. Speeds are
 * changed by the ramp, frame by frame, and by two delayed timers, which dropPendingSpeeds cancels.
 */
#include "tumblewick/ziruraDada/Car.h"

#include <utility>

#include "engine/display/ShapeSprite.h"
#include "tumblewick/Helpers.h"
#include "tumblewick/TimerCreator.h"
#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

namespace tumblewick::ziruraDada {
namespace {

using engine::Ease;
using engine::ordinal;

// The names keep the two kinds of delay apart: a tile's change of speed does not share a name with
// the slowing for an obstacle.
constexpr const char* speedTimerName = "carSpeedTimer";
constexpr const char* obstacleSpeedTimerName = "obstacleSpeedTimer";
constexpr double speedChangeDelaySeconds = 0.1;
constexpr double slowSpeedDivisor = 3;
constexpr double markAlpha = 0.5;

void cancel(TimerPtr& timer) {
  // The handle is emptied before the timer is cancelled, so a second call finds nothing to do.
  if (timer) std::exchange(timer, nullptr)->cancel();
}

/// `area` is in the tile's own coordinates.
engine::EntityPtr leaveMark(engine::Entity& tile, const engine::Rect& area) {
  const auto mark = tile.emplaceChild<engine::ShapeSprite>();
  // The position carries the offset, so the rectangle itself is drawn from 0, 0.
  mark->setPosition({area.x, area.y});
  mark->alpha.set(markAlpha);
  mark->fillRect(engine::black, {0, 0, area.width, area.height});
  return mark->entity();
}

}  // namespace

void Car::describe(engine::Class<Car>& type) {
  type.path("tumblewick.ziruraDada.Car", "The vehicle of the race.").extends<GameObject>();
  type.property("wheelo", &Car::wheelo, "Which vehicle it is; that decides its measurements.");
  type.message("onInputFailure", &Car::onInputFailure, "At a miss.");
  type.message("onBreak", &Car::onBreak, "When it leaves its brake marks.");
  type.message("onPlayRoues", &Car::onPlayRoues, "When its wheels should turn: at every Go.");
  type.message("onPauseRoues", &Car::onPauseRoues,
               "When they should stop: at its start, at every Stop and at the finish.");
  type.message("onStartGlowing", &Car::onStartGlowing, "When an arrow is awaited.");
  type.message("onStopGlowing", &Car::onStopGlowing, "After the right arrow, or a miss.");
}

void Car::onStart() {
  RaceObject::onStart();
  // A top speed of 600 gives a slow speed of 200.
  if (const auto manager = race()) _slowSpeed = manager->maxRaceSpeed / slowSpeedDivisor;
  pauseRoues();
}

void Car::onStop() {
  RaceObject::onStop();
  cancel(_speedTimer);
}

void Car::onRaceEvents(RaceEvent event, const RaceEventInfos& infos) {
  if (event == RaceEvent::Go) {
    playRoues();
    _initLoc = _sp->position();
    // In slow mode the ramp is not begun, so this Go does not start a climb to full speed.
    if (!race()->get_isInSlowMode()) _ramp.begin();
  } else if (event == RaceEvent::Stop) {
    pauseRoues();
    // Setting a value ends its animation.
    _sp->x.set(_sp->x.get());
    _sp->rotation.set(_sp->rotation.get());
  } else if (event == RaceEvent::ObstacleReached && infos) {
    // Any obstacle but the finish line ends here with the glow; the lines below bring the race to
    // rest.
    if (infos->obstacleType != TrackSpecialType::FinishLine) return emitMessage(onStartGlowing);
    pauseRoues();
    race()->set_speed(0);
    _ramp.end();  // One that an obstacle interrupted would set the road going again.
  }
}

void Car::onUpdate(double dt) {
  RaceObject::onUpdate(dt);
  if (const auto manager = race()) {
    manager->set_speed(_ramp.advance(manager->get_speed(), manager->maxRaceSpeed, dt,
                                     manager->get_isInSlowMode()));
  }
  // exchange returns the old side and stores the opposite one, so x alternates between 1 pixel
  // right and 1 pixel left of its place at Go. It is set every frame, which overrides a sideways
  // move.
  if (_isInNarrowPath) _sp->x.set(_initLoc.x + std::exchange(_xDir, -_xDir));
}

void Car::inputFailure() {
  emitMessage(onInputFailure);
  emitMessage(onStopGlowing);
}

CarAnchor Car::set_anchorOffset(CarAnchor anchor) {
  _anchorOffset = geometry().anchors.at(ordinal(anchor));
  _sp->setAnchor(_anchorOffset);
  return anchor;
}

engine::Point Car::set_loc(engine::Point point) {
  const engine::Point center = geometry().anchors.at(ordinal(CarAnchor::Center));
  // The sprite is placed by its anchor, so y is shifted by the distance from Center. For Minka
  // anchored at Rear, a point at y 400 gives 400 - (69 - 108) = 439, which puts row 69 at 400. x
  // needs no shift, as all anchors lie at 62.5.
  _sp->setPosition({point.x, point.y - (center.y - _anchorOffset.y)});
  return point;
}

double Car::getBounds(CarBounds side) const {
  // For Minka at y 400, anchored at Center, Front is 400 + 3 - 69 = 334 and Back is 491.
  return _sp->y.get() + geometry().bounds.at(ordinal(side)) - _anchorOffset.y;
}

engine::Promise Car::slowDownForObstacle() {
  return setSpeedSoon(_slowSpeed);
}

engine::Promise Car::switchBackToRegularSpeed() {
  return setSpeedSoon(race()->maxRaceSpeed);
}

engine::Promise Car::setSpeedSoon(double speed) {
  // Both callers use this one timer name, which is how the later call replaces the earlier.
  _obstacleSpeedTimer =
      TimerCreator::runAfter(*this, obstacleSpeedTimerName, speedChangeDelaySeconds,
                             [this, speed] { race()->set_speed(speed); });
  return _obstacleSpeedTimer->promise;
}

void Car::changeSpeed(double val, double lengthInPx, bool isNarrow) {
  // Set before the delay, so the shaking starts at once, and a change that is not narrow ends it
  // at once.
  _isInNarrowPath = isNarrow;
  _speedTimer = TimerCreator::runAfter(*this, speedTimerName, speedChangeDelaySeconds,
                                       [this, val, lengthInPx] { holdSpeed(val, lengthInPx); });
}

void Car::holdSpeed(double speed, double lengthInPx) {
  const double lastSpeed = race()->get_speed();
  race()->set_speed(speed);
  // The new speed must already be set, since the duration depends on it: 264 pixels last 2 seconds
  // at speed 200, but 1 second at 400.
  const int seconds = Helpers::round(secondsFor(lengthInPx));
  _speedTimer = TimerCreator::runAfter(*this, speedTimerName, seconds, [this, lastSpeed] {
    race()->set_speed(lastSpeed);
    _isInNarrowPath = false;
    _speedTimer = nullptr;
  });
}

// The race keeps whatever speed it has at that moment, as the step that would restore the earlier
// one is cancelled. That step would also have ended the shaking, so the flag is cleared here.
void Car::dropPendingSpeeds() {
  cancel(_obstacleSpeedTimer);
  cancel(_speedTimer);
  _isInNarrowPath = false;
}

double Car::secondsFor(double lengthInPx) const {
  // The test for 0 lets an effect without length take place at once even in a race at rest, where
  // the division would be 0 by 0.
  return lengthInPx == 0 ? 0 : lengthInPx / (lengthPerSec * race()->get_speed());
}

void Car::rotateTo(double val, double lengthInPx) {
  _sp->rotation.animateTo(val, secondsFor(lengthInPx), Ease::QuadInOut);
}

void Car::moveToX(double val, double lengthInPx) {
  // val is an offset from the place at Go, not from the current x, so a val of 0 leads back there.
  _sp->x.animateTo(_initLoc.x + val, secondsFor(lengthInPx));
}

void Car::moveToY(double val, double lengthInPx) {
  _sp->y.animateTo(_initLoc.y + val, secondsFor(lengthInPx));
}

void Car::scaleTo(double val, double lengthInPx) {
  _sp->scaleX.animateTo(val, secondsFor(lengthInPx), Ease::ElasticIn);
  _sp->scaleY.animateTo(val, secondsFor(lengthInPx), Ease::ElasticIn);
}

void Car::freine(double /*val*/, double lengthInPx, const engine::Sprite& bgSprite) {
  // A tile is anchored at its centre, so half its size is taken off to reach the corner from which
  // its children are placed.
  const engine::Point tileCorner =
      bgSprite.position() - engine::Rect::of(bgSprite.naturalSize()).center();
  const double x = _sp->x.get() - tileCorner.x;
  // The marks end at the vehicle's Back edge and reach lengthInPx up from it.
  const double top = getBounds(CarBounds::Back) - tileCorner.y - lengthInPx;
  const auto [toLeft, toRight, width] = geometry().breakMarks;

  const auto tile = bgSprite.entity();
  // Both offsets point to a mark's right edge, so the width is taken off each. With Minka at x 300
  // on the tile, the left mark spans 243 to 257 and the right one 321 to 335.
  const auto left = leaveMark(*tile, {x - toLeft - width, top, width, lengthInPx});
  leaveMark(*tile, {x + toRight - width, top, width, lengthInPx});
  left->moveToFront();
  emitMessage(onBreak);
}

}  // namespace tumblewick::ziruraDada
