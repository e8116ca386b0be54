/*
 * Counts down to each step and then adds it: from 100 with a limit of 110, a first ramp gives 101,
 * 107 and then 110, where it ends.
 */
#include "tumblewick/ziruraDada/SpeedRamp.h"

#include "engine/core/Countdown.h"

namespace tumblewick::ziruraDada {

double SpeedRamp::advance(double speed, double maxSpeed, double dt, bool isHeld) {
  if (!_isAccelerating || speed >= maxSpeed) return speed;
  if (!engine::isOver(_secondsToStep)) {
    _secondsToStep -= dt;
    return speed;
  }
  if (isHeld) return speed;

  speed += _acceleration;
  _secondsToStep = secondsPerStep;
  _acceleration += accelerationIncrement;
  if (speed < maxSpeed) return speed;
  end();
  return maxSpeed;
}

}  // namespace tumblewick::ziruraDada
