// What the application needs of the shell, besides `Main`.
#pragma once

#include "engine/scene/ClassRegistry.h"

namespace tumblewick {

/// The shell's share of the vocabulary of scene files.
void registerClasses(engine::ClassRegistry& registry);

/// Forgets the controller, the named timers and the shuffled sound lists, once the tree has gone.
void resetStatics();

}  // namespace tumblewick
