// A competent player of the forest run. It remembers the course, and acts only through the pointer.
#pragma once

#include <string>

#include "drive/Driver.h"

namespace playthrough {

/// Plays on from any state of any of the game's scenes, or from the title or the menu, and never
/// picks wrongly. Where a level is asked for it takes Easy. Gives whether the ending came within
/// five minutes of the game's time.
bool finishForestGame(drive::Driver& driver, double hz);

/// The name of the button that shows the obstacle of that number.
std::string forestButton(int obstacleNo);

}  // namespace playthrough
