// How the race gathers speed after a `Go`: in steps half a second apart, each bigger than the last.
// A later ramp goes on with the step that the one before had come to.
#pragma once

namespace tumblewick::ziruraDada {

class SpeedRamp {
 public:
  void begin() { _isAccelerating = true; }
  void end() { _isAccelerating = false; }

  /// The speed after a frame of `dt` seconds. While `isHeld`, a step that is due waits.
  double advance(double speed, double maxSpeed, double dt, bool isHeld);

 private:
  static constexpr double secondsPerStep = 0.5;
  static constexpr int accelerationIncrement = 5;

  bool _isAccelerating = false;
  double _secondsToStep = secondsPerStep;
  int _acceleration = 1;  ///< The next step, in pixels a second.
};

}  // namespace tumblewick::ziruraDada
