// Long play: that the game is never stuck, whatever is done to it. Whatever goes wrong is thrown as
// a `std::runtime_error` that says where the game stood.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "drive/Driver.h"

namespace soak {

/// From wherever the game is, a competent player finishes the game in progress, if there is one,
/// and goes back to the menu.
void playBackToMenu(drive::Driver& driver, double framesPerSecond);

struct Tally {
  double seconds = 0;  ///< Of the game's time.
  int spells = 0;
  std::set<std::string> scenesSeen;
};

/// One launch, in which spells of random play and `playBackToMenu` take turns. A reported problem
/// is a failure too. With `lastPicture`, the frame of a failure is drawn into that file.
Tally soak(std::uint64_t seed, double seconds, const std::filesystem::path& lastPicture = {});

}  // namespace soak
