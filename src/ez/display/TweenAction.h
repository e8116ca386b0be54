// The base of the actions that animate the input's sprite. The sprite runs the animation; a watcher
// on a child of the input completes the action in the frame in which that animation ends or is
// replaced. A tween of no length sets its values and completes at once.
#pragma once

#include "engine/core/AnimatedValue.h"
#include "engine/display/Sprite.h"
#include "engine/scene/Action.h"

namespace ez {

/// Scene files choose among the engine's own curves, by their names.
using TweenEase = engine::Ease;

class TweenAction : public engine::Action {
 public:
  static void describe(engine::Class<TweenAction>& type);

  double duration = 0;  ///< Seconds.
  TweenEase ease = TweenEase::Linear;

 protected:
  /// Declares `duration` and `ease`, which each tween lists after its own properties.
  template <typename Tween>
  static void describeTiming(engine::Class<Tween>& type) {
    type.property("duration", &TweenAction::duration, "Seconds; with 0 it jumps there.");
    type.property("ease", &TweenAction::ease, "The easing curve.");
  }

  /// An input without a sprite of its own is left as it is.
  engine::Completion onRunAsync(const engine::EntityPtr& input) final;
  virtual engine::Completion animate(const engine::EntityPtr& input, engine::Sprite& sprite) = 0;

  /// The values are those of the entity's sprite. Of two, only the first is watched.
  engine::Completion tween(const engine::EntityPtr& entity, engine::AnimatedValue& value,
                           double to) const;
  engine::Completion tweenXY(const engine::EntityPtr& entity, engine::AnimatedValue& xValue,
                             double toX, engine::AnimatedValue& yValue, double toY) const;

  /// A body dictates its sprite's position and rotation, so it has to go before they can glide.
  static void disposePhysics(const engine::EntityPtr& entity);
};

/// Lies on an entity of its own, which it disposes when the watched animation is over.
class TweenWatcher : public engine::Component {
 public:
  /// Watches the animation that a value of the entity's sprite is running now.
  static engine::Promise on(const engine::EntityPtr& entity, const engine::AnimatedValue& value);

  explicit TweenWatcher(std::shared_ptr<const engine::AnimatedValue> value)
      : animatedValue(std::move(value)), startAnimation(animatedValue->animation()) {}

  const std::shared_ptr<const engine::AnimatedValue> animatedValue;
  const engine::AnimatedValue::Animation startAnimation;
  const engine::Promise promise;

 protected:
  void onUpdate(double dt) override;
};

}  // namespace ez
