/*
 * Feeds a running game a stream of random input. `playASpell` draws the frame rate, its evenness
 * and the kind of pointer once, then makes weighted moves until the spell's time is up. The moves
 * submit pointer events directly, and `wait` steps the frames, so the drawn durations decide which
 * events fall between the same two frames. All draws share one generator, so adding or removing
 * one changes what a seed plays from there on.
 */
#include "soak/player/RandomPlayer.h"

#include <array>

#include "engine/display/Pointer.h"
#include "engine/display/Stage.h"

namespace soak {
namespace {

using engine::Point;

constexpr std::array frameRates{30.0, 60.0, 144.0};
constexpr double longestFrameSeconds = 0.1;
constexpr double longestSpellSeconds = 90;

// The distribution's index is cast to this type, so a new move and its weight must go in at the
// same position. The weights add up to 100 and read as percentages.
enum class Move { Button, DoubleButton, TwoButtons, HelpOrQuit, Tap, Hold, Drag, Watch, Resize };
/// How often each move comes, in that order.
constexpr std::array moveWeights{30, 12, 6, 3, 10, 12, 8, 17, 2};

}  // namespace

void RandomPlayer::playASpell() {
  _framesPerSecond = frameRates.at(_chance() % frameRates.size());
  _hasUnevenFrames = _chance() % 3 == 0;
  _source = _chance() % 2 == 0 ? engine::PointerSource::Mouse : engine::PointerSource::Touch;
  // The end is checked between moves only, so the last move may run past it.
  const double end = _driver.seconds() + between(1, longestSpellSeconds);
  while (_driver.seconds() < end) makeAMove();
}

void RandomPlayer::makeAMove() {
  std::discrete_distribution<int> moves(moveWeights.begin(), moveWeights.end());
  switch (static_cast<Move>(moves(_chance))) {
    case Move::Button:
      // Durations start below zero on purpose: 0.05 of the 0.35 range, one press in seven, goes
      // down and up with no frame between.
      press(onAButton(false), between(-0.05, 0.3));
      break;
    case Move::DoubleButton: {
      const Point at = onAButton(_chance() % 8 == 0);
      press(at, between(-0.05, 0.1));
      wait(between(-0.05, 0.15));
      // The same point is pressed again, even if the button has moved or gone by now.
      press(at, between(-0.05, 0.1));
      break;
    }
    case Move::TwoButtons: {
      // Both are chosen first, so the second comes before the game can have shut it out.
      const Point second = onAButton(_chance() % 4 == 0);
      press(onAButton(_chance() % 4 == 0), 0);
      // Half of these waits are zero or less, and then no frame separates the two presses.
      wait(between(-0.05, 0.05));
      press(second, 0);
      break;
    }
    case Move::HelpOrQuit:
      // Where the scene has no such button, the move is no more than the wait at the end.
      if (const auto button =
              _driver.find(_chance() % 2 == 0 ? "WRIII_BTN_help" : "WRIII_BTN_quit")) {
        press(button->box.center(), between(-0.05, 1));
      }
      break;
    case Move::Tap:
      press(anywhere(), between(-0.05, 0.2));
      break;
    case Move::Hold:
      press(_chance() % 4 == 0 ? onAButton(false) : anywhere(), between(0.5, 4));
      break;
    case Move::Drag:
      drag();
      break;
    case Move::Watch:
      wait(between(0.3, 4));
      break;
    case Move::Resize:
      _driver.resize({std::floor(between(320, 2560)), std::floor(between(240, 1440))});
      break;
  }
  wait(between(-0.1, 0.4));
}

void RandomPlayer::press(Point at, double seconds) {
  _driver.system().pointer().submitDown(toPixel(at), _source);
  wait(seconds);
  // The release always follows, so no move leaves the pointer down for the next one.
  _driver.system().pointer().submitUp(toPixel(at), _source);
}

void RandomPlayer::drag() {
  auto& pointer = _driver.system().pointer();
  Point at = _chance() % 2 == 0 ? onAButton(false) : anywhere();
  pointer.submitDown(toPixel(at), _source);
  // One to six legs. The release comes at the end of the last, with no frame in between.
  for (auto legs = 1 + _chance() % 6; legs > 0; --legs) {
    wait(between(0, 0.6));
    at = anywhere();
    pointer.submitMove(toPixel(at), _source);
  }
  pointer.submitUp(toPixel(at), _source);
}

/// No frame passes for 0 seconds or less.
void RandomPlayer::wait(double seconds) {
  for (const double end = _driver.seconds() + seconds; _driver.seconds() < end;) {
    const bool stalls = _hasUnevenFrames && _chance() % 4 == 0;
    // The driver takes a rate and not a duration, so a stalled frame of 0.05 seconds is passed as
    // 20 frames a second.
    _driver.step(1, stalls ? 1 / between(0.001, longestFrameSeconds) : _framesPerSecond);
  }
}

/// A little beyond the widest picture, too.
Point RandomPlayer::anywhere() {
  return {between(-200, 1224), between(-20, 788)};
}

Point RandomPlayer::onAButton(bool mayBeHelpOrQuit) {
  auto objects = _driver.tree();
  std::erase_if(objects, [&](const drive::Object& object) {
    const bool isHelpOrQuit = object.name == "WRIII_BTN_help" || object.name == "WRIII_BTN_quit";
    return !object.pressable || (isHelpOrQuit && !mayBeHelpOrQuit);
  });
  // With nothing to press, the remainder would divide by zero, so any point will do.
  return objects.empty() ? anywhere() : objects[_chance() % objects.size()].middle();
}

Point RandomPlayer::toPixel(Point point) {
  return _driver.system().stage().viewport().apply(point);
}

double RandomPlayer::between(double least, double most) {
  return std::uniform_real_distribution(least, most)(_chance);
}

}  // namespace soak
