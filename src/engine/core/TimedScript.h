// Runs steps that take time, on the entity that holds it. A new runner takes the place of the old:
//
//   entity->emplace<TimedScript>()->run(steps::repeat(steps::sequence({
//       steps::animateBy(valueOf(sprite, &Sprite::y), 20, 0.5, Ease::QuadOut),
//       steps::delay(1),
//   })));
//
// Stopping or disposing it drops its steps; an animation that one of them began runs to its end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/AnimatedValue.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/SnapshotList.h"

namespace engine {

/// Something that takes time. It keeps its own progress, so it serves in one place at a time.
class Step {
 public:
  struct Tick {
    double seconds;         ///< What is left of the frame; a step takes its share out.
    const bool& isStopped;  ///< A call that a step makes may stop the runner.
  };

  virtual ~Step() = default;
  /// Gives whether it has ended; it is then ready to run again.
  virtual bool advance(Tick& tick) = 0;
};
using StepPtr = std::shared_ptr<Step>;

/// An animated value that may go with its owner; a step on it then ends.
using AnimatedRef = std::weak_ptr<AnimatedValue>;

template <typename Owner, typename Base>
AnimatedRef valueOf(const std::shared_ptr<Owner>& owner, AnimatedValue Base::*member) {
  return std::shared_ptr<AnimatedValue>(owner, &(*owner.*member));
}

namespace steps {

StepPtr sequence(std::vector<StepPtr> parts);
/// For ever without a count. However short the step, it begins only once a frame.
StepPtr repeat(StepPtr step, std::optional<int> count = std::nullopt);
StepPtr delay(double seconds);
/// Pass a component's callback through `guarded`.
StepPtr call(std::function<void()> function);

/// Ends when the animation has finished or been replaced.
StepPtr animateBy(AnimatedRef value, double amount, double seconds, Ease curve = Ease::Linear);
StepPtr moveBy(AnimatedRef x, AnimatedRef y, Point offset, double seconds, Ease curve);

/// Moves a sprite, or anything else that has an `x` and a `y`.
template <typename Mover>
StepPtr moveBy(const std::shared_ptr<Mover>& mover, Point offset, double seconds,
               Ease curve = Ease::Linear) {
  return moveBy(valueOf(mover, &Mover::x), valueOf(mover, &Mover::y), offset, seconds, curve);
}

}  // namespace steps

class TimedScript : public Component {
 public:
  /// The step begins at the next update, beside any that are running.
  void run(StepPtr step);
  void stopAll();
  bool isRunning() const { return !_runs.view().empty(); }

 protected:
  void onUpdate(double dt) override;
  void onRemoved() override { stopAll(); }

 private:
  struct Run {
    StepPtr step;
    bool isStopped = false;
  };

  SnapshotList<std::shared_ptr<Run>> _runs;
};

}  // namespace engine
