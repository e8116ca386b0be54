// How one scene gives way to the next: at once, or by a slide or a fade that is linear in time.
#pragma once

namespace engine {

struct Transition {
  enum class Kind {
    None,
    Slide,  ///< The arriving scene comes from the right and pushes the other out to the left.
    Fade,   ///< The arriving scene appears over the other.
  };

  static constexpr Transition slide(double seconds) { return {Kind::Slide, seconds}; }
  static constexpr Transition fade(double seconds) { return {Kind::Fade, seconds}; }

  Kind kind = Kind::None;
  double seconds = 0;
};

}  // namespace engine
