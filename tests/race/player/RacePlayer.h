// A competent player of the rhythm race, who goes by what is on the screen and uses only the
// pointer.
#pragma once

#include "drive/Driver.h"

namespace playthrough {

/// From any moment of any of the race's scenes, or of the menu, drives a race to its end without a
/// miss of its own, at `hz` frames a second. On an ending it races again. Gives true once the new
/// ending is on top, and false if three minutes of the game's time have not brought it.
bool finishRace(drive::Driver& driver, double hz);

}  // namespace playthrough
