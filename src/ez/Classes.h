// The scripting library's share of the vocabulary of scene files.
#pragma once

#include "engine/scene/ClassRegistry.h"

namespace ez {

void registerClasses(engine::ClassRegistry& registry);

}  // namespace ez
