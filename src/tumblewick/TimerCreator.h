// The registry of named timers. A new timer replaces an older one of its name, and one call holds
// them all while a modal scene shows. Names are shared by all scenes and games, and an entry stays,
// also after its timer has ended, until it is replaced or removed.
#pragma once

#include <map>
#include <string>

#include "tumblewick/Timer.h"

namespace tumblewick {

class TimerCreator {
 public:
  /// Puts a timer on a new last child of `parent`. One that is registered under the name is
  /// cancelled, unless `replaceExisting` is false: then nothing is made, and the result is null.
  /// `timerFlag` has no effect.
  static TimerPtr createTimer(const engine::EntityPtr& parent, const std::string& name,
                              double seconds, bool timerFlag = true, bool replaceExisting = true);

  /// Makes a named timer on the owner's entity, and runs `next` when it ends, unless the owner has
  /// gone by then: `TimerCreator::runAfter(*this, "pickingUp", 0.5, [this] { lift(); })`.
  template <typename Next>
  static TimerPtr runAfter(engine::Component& owner, const std::string& name, double seconds,
                           Next next) {
    auto timer = createTimer(owner.entity(), name, seconds);
    owner.after(timer->promise, std::move(next));
    return timer;
  }

  /// `removeTimer`, unless another timer has taken the name since.
  static void forget(const TimerPtr& timer);

  static void pauseAll();
  static void unpauseAll();

  /// Forgets the name. The timer itself goes on as it was.
  static void removeTimer(const std::string& name) { timers.erase(name); }
  /// Forgets every name, when the application ends.
  static void reset() { timers.clear(); }

 private:
  static inline std::map<std::string, TimerPtr> timers;
};

}  // namespace tumblewick
