// A competent player of the airport repair. It knows the list, and acts only through the pointer.
#pragma once

#include "drive/Driver.h"

namespace playthrough {

/// Plays on from any state of any of the game's scenes, or from the title or the menu, and never
/// tries a wrong material. Where a level is asked for it takes Easy. Gives whether the ending came
/// within ten minutes of the game's time.
bool finishAirportGame(drive::Driver& driver, double hz);

}  // namespace playthrough
