/*
 * Advances the runs once a frame by handing each step a tick that holds the frame's time. A step
 * that ends returns true and leaves the unused time in the tick, so the next one in a sequence can
 * start within the same frame; one that is not done returns false and goes on from its own
 * progress at the next update. The tick also refers to the run's stop flag, which sequences and
 * repeats read before they advance a step, as a call may have set it.
 */
#include "engine/core/TimedScript.h"

#include <algorithm>
#include <utility>

#include "engine/core/Countdown.h"

namespace engine {
namespace {

class Sequence final : public Step {
 public:
  explicit Sequence(std::vector<StepPtr> parts) : _parts(std::move(parts)) {}

  bool advance(Tick& tick) override {
    for (; _next < _parts.size(); ++_next) {
      if (tick.isStopped || !_parts[_next]->advance(tick)) return false;
    }
    // The index goes back so that a repeat can play the parts again from the first.
    _next = 0;
    return true;
  }

 private:
  std::vector<StepPtr> _parts;
  std::size_t _next = 0;
};

class Repeat final : public Step {
 public:
  Repeat(StepPtr step, std::optional<int> count) : _step(std::move(step)), _count(count) {}

  bool advance(Tick& tick) override {
    bool mayBegin = true;
    while (!_count || _passes < *_count) {
      // A pass may carry over from an earlier frame, but only one may begin in this call. An
      // endless repeat of a step that ends at once would otherwise never leave the loop.
      if (!_isInPass && !std::exchange(mayBegin, false)) return false;
      _isInPass = true;
      if (tick.isStopped || !_step->advance(tick)) return false;
      _isInPass = false;
      if (_count) ++_passes;
    }
    _passes = 0;
    return true;
  }

 private:
  StepPtr _step;
  std::optional<int> _count;
  int _passes = 0;
  bool _isInPass = false;
};

class Delay final : public Step {
 public:
  explicit Delay(double seconds) : _seconds(std::max(seconds, 0.0)) {}

  bool advance(Tick& tick) override {
    _elapsed += tick.seconds;
    if (!hasReached(_elapsed, _seconds)) return false;
    // A delay of 1 in frames of 0.4 is over at 1.2 and leaves 0.2 for the step that follows.
    tick.seconds = std::max(0.0, std::exchange(_elapsed, 0) - _seconds);
    return true;
  }

 private:
  double _seconds;
  double _elapsed = 0;
};

class Call final : public Step {
 public:
  explicit Call(std::function<void()> function) : _function(std::move(function)) {}

  bool advance(Tick& /*tick*/) override {
    _function();
    return true;
  }

 private:
  std::function<void()> _function;
};

/// Animates values side by side, and ends when none of those animations is left.
class AnimateBy final : public Step {
 public:
  struct Track {
    AnimatedRef value;
    double amount = 0;
    AnimatedValue::Animation animation = AnimatedValue::noAnimation;

    bool isRunning() const {
      const auto live = value.lock();
      // A different animation means that another has taken over the value, which ends this track.
      return live && live->isAnimating() && live->animation() == animation;
    }
  };

  AnimateBy(std::vector<Track> tracks, double seconds, Ease curve)
      : _tracks(std::move(tracks)), _seconds(seconds), _curve(curve) {}

  bool advance(Tick& tick) override {
    if (_hasBegun) {
      tick.seconds = 0;  // The animation has had this frame.
    } else {
      begin();
    }
    // If no value is alive, nothing runs and the step ends in its first call.
    _hasBegun = std::ranges::any_of(_tracks, &Track::isRunning);
    return !_hasBegun;
  }

 private:
  void begin() {
    for (Track& track : _tracks) {
      if (const auto value = track.value.lock()) {
        value->animateBy(track.amount, _seconds, _curve);
        track.animation = value->animation();
      }
    }
  }

  std::vector<Track> _tracks;
  double _seconds;
  Ease _curve;
  bool _hasBegun = false;
};

}  // namespace

namespace steps {

StepPtr sequence(std::vector<StepPtr> parts) {
  return std::make_shared<Sequence>(std::move(parts));
}

StepPtr repeat(StepPtr step, std::optional<int> count) {
  return std::make_shared<Repeat>(std::move(step), count);
}

StepPtr delay(double seconds) {
  return std::make_shared<Delay>(seconds);
}

StepPtr call(std::function<void()> function) {
  return std::make_shared<Call>(std::move(function));
}

StepPtr animateBy(AnimatedRef value, double amount, double seconds, Ease curve) {
  std::vector<AnimateBy::Track> tracks{{std::move(value), amount}};
  return std::make_shared<AnimateBy>(std::move(tracks), seconds, curve);
}

StepPtr moveBy(AnimatedRef x, AnimatedRef y, Point offset, double seconds, Ease curve) {
  std::vector<AnimateBy::Track> tracks{{std::move(x), offset.x}, {std::move(y), offset.y}};
  return std::make_shared<AnimateBy>(std::move(tracks), seconds, curve);
}

}  // namespace steps

void TimedScript::run(StepPtr step) {
  if (!isDisposed()) _runs.edit().push_back(std::make_shared<Run>(Run{std::move(step)}));
}

void TimedScript::stopAll() {
  // The flag reaches runs that an update in progress still holds in its snapshot.
  for (const auto& run : std::exchange(_runs.edit(), {})) run->isStopped = true;
}

void TimedScript::onUpdate(double dt) {
  for (const auto& run : _runs.snapshot()) {
    Step::Tick tick{dt, run->isStopped};
    // The walk keeps to its snapshot while this edits a copy, so a run that a step adds waits for
    // the next update.
    if (!run->isStopped && run->step->advance(tick)) std::erase(_runs.edit(), run);
  }
}

}  // namespace engine
