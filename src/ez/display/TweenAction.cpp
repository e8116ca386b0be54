/*
 * Animates values of the input's sprite and tells when they are done. `onRunAsync` hands the
 * sprite to `animate`; `tween` and `tweenXY` start the animations. The end is found by polling: a
 * `TweenWatcher` on a child of the entity compares the value's animation with `startAnimation` at
 * each update.
 */
#include "ez/display/TweenAction.h"

#include "engine/physics/Body.h"

namespace ez {

using namespace engine;

void TweenAction::describe(Class<TweenAction>& type) {
  type.path("ez.display.TweenAction", "Animates the input's sprite.").extends<Action>().hidden();
}

Completion TweenAction::onRunAsync(const EntityPtr& input) {
  const auto sprite = input->get<Sprite>();
  return sprite ? animate(input, *sprite) : Completion();
}

Completion TweenAction::tween(const EntityPtr& entity, AnimatedValue& value, double to) const {
  value.animateTo(to, duration, ease);
  // If `animateTo` leaves nothing running, there is no end to watch for, and the default
  // completion is returned.
  if (!value.isAnimating()) return {};
  return TweenWatcher::on(entity, value);
}

Completion TweenAction::tweenXY(const EntityPtr& entity, AnimatedValue& xValue, double toX,
                                AnimatedValue& yValue, double toY) const {
  // The completion follows x alone; y gets the same duration and ease in the same call.
  Completion completion = tween(entity, xValue, toX);
  yValue.animateTo(toY, duration, ease);
  return completion;
}

void TweenAction::disposePhysics(const EntityPtr& entity) {
  if (const auto body = entity->get<Body>()) body->dispose();
}

Promise TweenWatcher::on(const EntityPtr& entity, const AnimatedValue& value) {
  // Shares the sprite's ownership, so that the value stays valid should the sprite be replaced.
  std::shared_ptr<const AnimatedValue> watched(entity->get<Sprite>(), &value);
  return entity->emplaceChild<TweenWatcher>(std::move(watched))->promise;
}

void TweenWatcher::onUpdate(double /*dt*/) {
  // Another animation counts as the end just as none does, so a tween that is replaced by a newer
  // one completes instead of waiting for it.
  if (animatedValue->animation() == startAnimation) return;
  // The watcher's entity is disposed first, so whatever the promise sets off no longer finds it on
  // the input.
  entity()->dispose();
  promise.succeed();
}

}  // namespace ez
