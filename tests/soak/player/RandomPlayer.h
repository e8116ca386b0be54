// A child at its wildest: presses, double-presses, holds and drags anywhere, opens help and quit at
// any moment, and resizes the window, at any frame rate. The same seed does the same things.
#pragma once

#include <cstdint>
#include <random>

#include "drive/Driver.h"
#include "engine/display/Sprite.h"

namespace soak {

class RandomPlayer {
 public:
  RandomPlayer(drive::Driver& driver, std::uint64_t seed) : _driver(driver), _chance(seed) {}

  /// Plays for a spell of its own choosing, and lets go of the pointer.
  void playASpell();

  /// 30, 60 or 144: that of the last spell.
  double framesPerSecond() const { return _framesPerSecond; }

 private:
  void makeAMove();
  void press(engine::Point at, double seconds);
  void drag();
  void wait(double seconds);

  engine::Point anywhere();
  /// On something that answers, if there is any such thing.
  engine::Point onAButton(bool mayBeHelpOrQuit);
  engine::Point toPixel(engine::Point point);
  double between(double least, double most);

  drive::Driver& _driver;
  std::mt19937_64 _chance;  // Its own, so that the game's numbers stay the game's.
  engine::PointerSource _source = engine::PointerSource::Mouse;
  double _framesPerSecond = drive::Driver::usualFramesPerSecond;
  bool _hasUnevenFrames = false;
};

}  // namespace soak
