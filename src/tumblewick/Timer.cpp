#include "tumblewick/Timer.h"

#include <algorithm>

#include "engine/core/Countdown.h"

namespace tumblewick {

Timer::Timer(double seconds, std::string timerName)
    : name(std::move(timerName)), _remaining(seconds) {}

void Timer::onUpdate(double dt) {
  if (_isPaused) return;
  _remaining = std::max(0.0, _remaining - dt);
  if (!engine::isOver(_remaining)) return;
  _remaining = 0;
  _hasEnded = true;
  entity()->dispose();
  promise.succeed();
}

void Timer::onRemoved() {
  // The registry outlives the scene, and must not keep alive what was waiting for this timer.
  if (!_hasEnded) promise = {};
}

}  // namespace tumblewick
