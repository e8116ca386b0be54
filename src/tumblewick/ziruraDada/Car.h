// The child's vehicle. It never travels: the manager places it once and the road scrolls under it.
// It makes the changes of the race's speed, and the moves that the road's tiles ask of it. Its
// wheels, its glow and its sounds are the scene script's business, which it tells by messages.
#pragma once

#include <string>

#include "tumblewick/Timer.h"
#include "tumblewick/ziruraDada/CarGeometry.h"
#include "tumblewick/ziruraDada/RaceObject.h"
#include "tumblewick/ziruraDada/SpeedRamp.h"

namespace tumblewick::ziruraDada {

class Car : public RaceObject {
 public:
  static void describe(engine::Class<Car>& type);

  /// An effect of a given length lasts while the road scrolls that length divided by this.
  static constexpr double lengthPerSec = 0.66;

  SelectedWheelo wheelo = SelectedWheelo::Minka;
  std::string onInputFailure;
  std::string onBreak;
  std::string onPlayRoues;
  std::string onPauseRoues;
  std::string onStartGlowing;
  std::string onStopGlowing;

  /// Whether arrows and obstacles count.
  bool get_isEnabled() const { return _isEnabled; }
  void set_isEnabled(bool value) { _isEnabled = value; }

  /// French "roues": the wheels.
  void pauseRoues() { emitMessage(onPauseRoues); }
  void playRoues() { emitMessage(onPlayRoues); }
  void inputSuccess() { emitMessage(onStopGlowing); }
  void inputFailure();

  // Its place. All that follows needs the vehicle started, in a race.

  /// The point about which it turns and grows.
  CarAnchor set_anchorOffset(CarAnchor anchor);
  /// Puts its Center point there; comes after the anchor.
  engine::Point set_loc(engine::Point point);
  /// The y of that edge, whatever the rotation and the scale.
  double getBounds(CarBounds side) const;
  /// The same for the top of its image, from which a tile measures the advance.
  double imageTop() const { return _sp->y.get() - _sp->anchorY.get(); }
  /// Where it stood at the last `Go`. Moves are measured from there.
  engine::Point startPoint() const { return _initLoc; }

  // The race's speed.

  double get_slowSpeed() const { return _slowSpeed; }
  /// Each takes effect a moment later, unless the other is called first, and then succeeds.
  engine::Promise slowDownForObstacle();
  engine::Promise switchBackToRegularSpeed();
  /// A moment later the speed is `val`, for a whole number of seconds; then it is what it was.
  void changeSpeed(double val, double lengthInPx, bool isNarrow = false);
  /// Whatever these three have yet to do will not happen.
  void dropPendingSpeeds();

  // The moves of the track actions, timed by the race's speed, which must be above 0.

  void rotateTo(double val, double lengthInPx);
  void moveToX(double val, double lengthInPx);
  void moveToY(double val, double lengthInPx);
  void scaleTo(double val, double lengthInPx);
  /// Brakes (French "freine"): leaves two marks behind it on the tile.
  void freine(double val, double lengthInPx, const engine::Sprite& bgSprite);

 protected:
  void onStart() override;
  void onUpdate(double dt) override;
  void onStop() override;
  void onRaceEvents(RaceEvent event, const RaceEventInfos& infos) override;

 private:
  const CarGeometry& geometry() const { return carGeometries.at(engine::ordinal(wheelo)); }
  double secondsFor(double lengthInPx) const;
  engine::Promise setSpeedSoon(double speed);
  void holdSpeed(double speed, double lengthInPx);

  bool _isEnabled = true;
  double _slowSpeed = 0;
  engine::Point _initLoc;
  engine::Point _anchorOffset;
  SpeedRamp _ramp;
  TimerPtr _speedTimer;
  TimerPtr _obstacleSpeedTimer;
  bool _isInNarrowPath = false;
  int _xDir = 1;  ///< The side of the next shake.
};

}  // namespace tumblewick::ziruraDada
