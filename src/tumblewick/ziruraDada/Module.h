// The rhythm race, as the application plugs it into the shell.
#pragma once

#include "tumblewick/GameModule.h"

namespace tumblewick::ziruraDada {

GameModule gameModule();

}  // namespace tumblewick::ziruraDada
