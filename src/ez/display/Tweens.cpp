/*
 * Hands one or two values of the input's sprite to the base class, which runs the animation and
 * gives back the completion. Goals that depend on the sprite are worked out when the action runs.
 * The tweens of position and rotation first drop the physics body; those of alpha and scale leave
 * it in place.
 */
#include "ez/display/Tweens.h"

namespace ez {

using namespace engine;

void AlphaTo::describe(Class<AlphaTo>& type) {
  type.path("ez.display.AlphaTo", "Fades its input.").extends<TweenAction>();
  type.property("to", &AlphaTo::to, "The alpha to reach: 0 is clear, 1 solid.");
  describeTiming(type);
}

Completion AlphaTo::animate(const EntityPtr& input, Sprite& sprite) {
  return tween(input, sprite.alpha, to);
}

void MoveBy::describe(Class<MoveBy>& type) {
  type.path("ez.display.MoveBy", "Moves its input by an offset, and takes its physics body away.")
      .extends<TweenAction>();
  type.property("x", &MoveBy::x, "Pixels to the right.");
  type.property("y", &MoveBy::y, "Pixels down.");
  describeTiming(type);
}

Completion MoveBy::animate(const EntityPtr& input, Sprite& sprite) {
  disposePhysics(input);
  // The goal is fixed here: from x = 100, an offset of 50 aims at 150. A second such action that
  // starts with the sprite at 120 aims at 170, not 200.
  return tweenXY(input, sprite.x, sprite.x.get() + x, sprite.y, sprite.y.get() + y);
}

void MoveTo::describe(Class<MoveTo>& type) {
  type.path("ez.display.MoveTo", "Moves its input to a place, and takes its physics body away.")
      .extends<TweenAction>();
  type.property("x", &MoveTo::x, "The x to reach; unset, it stays.");
  type.property("y", &MoveTo::y, "The y to reach; unset, it stays.");
  describeTiming(type);
}

Completion MoveTo::animate(const EntityPtr& input, Sprite& sprite) {
  disposePhysics(input);
  // An unset axis aims at where the sprite already is, whereas an explicit 0 is a real goal.
  return tweenXY(input, sprite.x, x.value_or(sprite.x.get()), sprite.y, y.value_or(sprite.y.get()));
}

void RotateTo::describe(Class<RotateTo>& type) {
  type.path("ez.display.RotateTo", "Turns its input, and takes its physics body away.")
      .extends<TweenAction>();
  type.property("to", &RotateTo::to, "Degrees, clockwise. From 350 to 10 it turns backwards.");
  describeTiming(type);
}

Completion RotateTo::animate(const EntityPtr& input, Sprite& sprite) {
  disposePhysics(input);
  // The number itself is tweened, with no search for the shorter way round: from 350, a goal of
  // 370 turns 20 degrees forwards.
  return tween(input, sprite.rotation, to);
}

void ScaleTo::describe(Class<ScaleTo>& type) {
  type.path("ez.display.ScaleTo", "Scales its input about its anchor.").extends<TweenAction>();
  type.property("x", &ScaleTo::x, "The horizontal scale to reach; unset, it stays.");
  type.property("y", &ScaleTo::y, "The vertical scale to reach; unset, it stays.");
  describeTiming(type);
}

Completion ScaleTo::animate(const EntityPtr& input, Sprite& sprite) {
  return tweenXY(input, sprite.scaleX, x.value_or(sprite.scaleX.get()), sprite.scaleY,
                 y.value_or(sprite.scaleY.get()));
}

}  // namespace ez
