/*
 * Moves a value along an easing curve by elapsed time, or sets it outright.
 */
#include "engine/core/AnimatedValue.h"

#include "engine/core/Countdown.h"

namespace engine {

void AnimatedValue::set(double value) {
  // Cleared before the value changes, so a listener that starts a new animation does not have it
  // cancelled here.
  _running = noAnimation;
  _value.set(value);
}

void AnimatedValue::shift(double amount) {
  // Gliding from 0 to 10 and now at 4, `shift(5)` gives 5 to 15, now at 9.
  _from += amount;
  _target += amount;
  _value.set(get() + amount);
}

void AnimatedValue::animateTo(double target, double seconds, Ease curve) {
  if (seconds <= 0) {
    set(target);
    return;
  }
  _running = ++_started;
  _from = get();
  _target = target;
  _elapsed = 0;
  _seconds = seconds;
  _curve = curve;
}

void AnimatedValue::animateBy(double amount, double seconds, Ease curve) {
  animateTo(get() + amount, seconds, curve);
}

void AnimatedValue::advance(double dt) {
  _elapsed += dt;
  if (hasReached(_elapsed, _seconds)) {
    set(_target);
  } else {
    _value.set(_from + (_target - _from) * eased(_curve, _elapsed / _seconds));
  }
}

}  // namespace engine
