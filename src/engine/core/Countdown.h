// When a wait is over. Frame times rarely add up exactly: six frames of 1/60 s come to a little
// less than 0.1 s, and 0.1 s less six such frames to a little more than 0. Whatever counts time
// asks these, so that a wait of a whole number of frames ends on its last frame, at any rate.
#pragma once

namespace engine {

/// Far above the rounding of a sum of frame times, and a thousandth of a frame at 1000 a second.
inline constexpr double countdownToleranceSeconds = 1e-6;

/// Whether `elapsed` seconds have come to `seconds`.
constexpr bool hasReached(double elapsed, double seconds) {
  return elapsed >= seconds - countdownToleranceSeconds;
}

/// Whether a countdown with this many seconds left has ended.
constexpr bool isOver(double secondsLeft) {
  return secondsLeft <= countdownToleranceSeconds;
}

}  // namespace engine
