// The airport repair, as the application plugs it into the shell.
#pragma once

#include "tumblewick/GameModule.h"

namespace tumblewick::vidadavUdirad {

GameModule gameModule();

}  // namespace tumblewick::vidadavUdirad
