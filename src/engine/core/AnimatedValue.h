// A number that is set at once or glides to a target. Whoever holds it calls `update` once a
// frame; a sprite does so for its position, rotation, scale, anchor and alpha.
#pragma once

#include <cstdint>

#include "engine/core/Ease.h"
#include "engine/core/Value.h"

namespace engine {

class AnimatedValue {
 public:
  /// Tells one animation from the next.
  using Animation = std::uint64_t;
  static constexpr Animation noAnimation = 0;

  explicit AnimatedValue(double initial = 0) : _value(initial) {}

  double get() const { return _value.get(); }

  /// Also ends the running animation.
  void set(double value);
  void add(double amount) { set(get() + amount); }
  /// Moves the value together with the running animation, which goes on.
  void shift(double amount);

  /// Replaces the running animation by one from the present value. It ends exactly on its target;
  /// one of no length gets there at once.
  void animateTo(double target, double seconds, Ease curve = Ease::Linear);
  void animateBy(double amount, double seconds, Ease curve = Ease::Linear);

  Animation animation() const { return _running; }
  bool isAnimating() const { return _running != noAnimation; }

  /// Emitted with the new value and the old one.
  Signal<double, double>& changed() { return _value.changed; }

  void update(double dt) {
    if (isAnimating()) advance(dt);
  }

 private:
  void advance(double dt);

  Value<double> _value;
  Animation _running = noAnimation;
  Animation _started = 0;
  double _from = 0;
  double _target = 0;
  double _elapsed = 0;
  double _seconds = 0;
  Ease _curve = Ease::Linear;
};

}  // namespace engine
