// What the players of the three games do alike. They act only through the pointer.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "drive/Driver.h"

namespace playthrough {

/// What to press on a screen to get on towards the game.
struct WayOn {
  std::string_view scene;
  std::string_view button;
};

/// Empty for a scene that is not listed.
std::string_view buttonFor(std::span<const WayOn> ways, std::string_view scene);

/// Lifts the pointer where it is.
void letGo(drive::Driver& driver);
/// The same, and waits for whatever was being pressed to take its course.
void letGoAndSettle(drive::Driver& driver, double hz);
/// Taps the middle of the object, if it can be pressed now, and throws if that misses it. An empty
/// name names none.
bool tapIfThere(drive::Driver& driver, std::string_view name, double hz);

/// Whether it is the top scene, and its transition has ended.
bool hasArrivedAt(drive::Driver& driver, std::string_view scene);
/// The same, and no press has yet led away from it.
bool isStayingAt(drive::Driver& driver, std::string_view scene);

struct Pace {
  double limitSeconds = 0;
  double secondsBetweenTurns = 0;  ///< A frame at the least.
};

/// Takes turns until one gives true. Gives false if the time runs out first.
bool takeTurns(drive::Driver& driver, double hz, Pace pace, const std::function<bool()>& turn);

}  // namespace playthrough
