// The five tweens. Each takes its start, and whatever the scene file leaves unset, from the sprite
// as it is when the action runs. Those that move or turn an object take its physics body away.
#pragma once

#include <optional>

#include "ez/display/TweenAction.h"

namespace ez {

class AlphaTo : public TweenAction {
 public:
  static void describe(engine::Class<AlphaTo>& type);

  double to = 0;

 protected:
  engine::Completion animate(const engine::EntityPtr& input, engine::Sprite& sprite) override;
};

class MoveBy : public TweenAction {
 public:
  static void describe(engine::Class<MoveBy>& type);

  double x = 0;
  double y = 0;

 protected:
  engine::Completion animate(const engine::EntityPtr& input, engine::Sprite& sprite) override;
};

class MoveTo : public TweenAction {
 public:
  static void describe(engine::Class<MoveTo>& type);

  std::optional<double> x;
  std::optional<double> y;

 protected:
  engine::Completion animate(const engine::EntityPtr& input, engine::Sprite& sprite) override;
};

class RotateTo : public TweenAction {
 public:
  static void describe(engine::Class<RotateTo>& type);

  double to = 0;  ///< Degrees.

 protected:
  engine::Completion animate(const engine::EntityPtr& input, engine::Sprite& sprite) override;
};

class ScaleTo : public TweenAction {
 public:
  static void describe(engine::Class<ScaleTo>& type);

  std::optional<double> x;
  std::optional<double> y;

 protected:
  engine::Completion animate(const engine::EntityPtr& input, engine::Sprite& sprite) override;
};

}  // namespace ez
