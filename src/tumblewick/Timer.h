// A countdown, alone on an entity that `TimerCreator` makes for it. It counts from its first update
// on, and only while that entity is updated, so it stands still in a covered scene. When it has
// ended or is cancelled it takes its entity away; with its entity gone it never ends.
#pragma once

#include <string>

#include "engine/core/Entity.h"

namespace tumblewick {

class Timer : public engine::Component {
 public:
  Timer(double seconds, std::string timerName);

  const std::string name;
  /// Succeeds when the time is up, and never fails.
  engine::Promise promise;

  /// Seconds, from the duration down to 0.
  double get_remaining() const { return _remaining; }
  bool get_isRunning() const { return !_isPaused && !isDisposed(); }

  void pause() { _isPaused = true; }
  void resume() { _isPaused = false; }
  /// Deletes the timer for good: nothing that waits for it will run.
  void cancel() { entity()->dispose(); }

 protected:
  void onUpdate(double dt) override;
  void onRemoved() override;

 private:
  double _remaining;
  bool _isPaused = false;
  bool _hasEnded = false;
};
using TimerPtr = std::shared_ptr<Timer>;

}  // namespace tumblewick
