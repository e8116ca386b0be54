/*
 * Turns a player's intentions into pointer presses and steps of the driver. Times are given in
 * seconds and converted to whole frames at the caller's rate, so the same moves work at any frame
 * rate. A tap looks the object up by name, presses it, steps a frame and releases; takeTurns
 * repeats a caller's move until it succeeds or the time is up.
 */
#include "playthrough/player/Moves.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Pointer.h"
#include "engine/scene/Director.h"

namespace playthrough {
namespace {

constexpr double settlingSeconds = 0.5;

// Rounds up, and gives at least one frame: 0.5 seconds at 15 Hz is 7.5, so 8. A result of 0 would
// keep takeTurns from getting nearer to its last frame.
std::uint64_t framesIn(double seconds, double hz) {
  return static_cast<std::uint64_t>(std::max(1.0, std::ceil(seconds * hz)));
}

}  // namespace

std::string_view buttonFor(std::span<const WayOn> ways, std::string_view scene) {
  const auto way = std::ranges::find(ways, scene, &WayOn::scene);
  return way == ways.end() ? std::string_view() : way->button;
}

void letGo(drive::Driver& driver) {
  driver.up(driver.system().pointer().position());
}

void letGoAndSettle(drive::Driver& driver, double hz) {
  letGo(driver);
  driver.step(framesIn(settlingSeconds, hz), hz);
}

bool tapIfThere(drive::Driver& driver, std::string_view name, double hz) {
  if (name.empty()) return false;
  auto object = driver.find(name);
  if (!object || !object->pressable) return false;
  if (driver.system().pointer().isDown()) {
    letGo(driver);
    // What the release does may shut the object out.
    object = driver.find(name);
    if (!object || !object->pressable) return false;
  }
  // The pointer is up by now, so this is a new press and not part of an earlier one.
  driver.pressMiddle(*object);
  driver.step(1, hz);
  driver.up(object->middle());
  return true;
}

bool hasArrivedAt(drive::Driver& driver, std::string_view scene) {
  return driver.topScene() == scene &&
         !driver.system().root()->findDown<engine::Director>()->isInTransition();
}

bool isStayingAt(drive::Driver& driver, std::string_view scene) {
  return hasArrivedAt(driver, scene) && engine::toText(driver.get("isLeaving")) != "1";
}

bool takeTurns(drive::Driver& driver, double hz, Pace pace, const std::function<bool()>& turn) {
  // The limit counts frames of the driver, so steps that a turn takes itself use it up as well.
  const std::uint64_t lastFrame = driver.frame() + framesIn(pace.limitSeconds, hz);
  while (driver.frame() < lastFrame) {
    if (turn()) return true;
    driver.step(framesIn(pace.secondsBetweenTurns, hz), hz);
  }
  return false;
}

}  // namespace playthrough
