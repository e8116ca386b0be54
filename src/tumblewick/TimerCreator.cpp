/*
 * Keeps the timers in one registry by name, so that they can be replaced, paused or resumed from
 * anywhere.
 */
#include "tumblewick/TimerCreator.h"

namespace tumblewick {

TimerPtr TimerCreator::createTimer(const engine::EntityPtr& parent, const std::string& name,
                                   double seconds, bool /*timerFlag*/, bool replaceExisting) {
  if (const auto taken = timers.find(name); taken != timers.end()) {
    // A name stays taken until its timer is forgotten or replaced, even if that timer has ended.
    if (!replaceExisting) return nullptr;
    taken->second->cancel();
  }
  auto timer = parent->emplaceChild<Timer>(seconds, name);
  timers[timer->name] = timer;
  return timer;
}

void TimerCreator::forget(const TimerPtr& timer) {
  // Matched by timer and not by name, so forgetting a replaced timer leaves its successor
  // registered.
  std::erase_if(timers, [&](const auto& entry) { return entry.second == timer; });
}

void TimerCreator::pauseAll() {
  for (const auto& [name, timer] : timers) timer->pause();
}

void TimerCreator::unpauseAll() {
  for (const auto& [name, timer] : timers) timer->resume();
}

}  // namespace tumblewick
