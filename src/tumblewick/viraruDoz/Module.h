// The forest run, as the application plugs it into the shell.
#pragma once

#include "tumblewick/GameModule.h"

namespace tumblewick::viraruDoz {

GameModule gameModule();

}  // namespace tumblewick::viraruDoz
