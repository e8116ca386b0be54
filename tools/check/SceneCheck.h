// Reads one scene as the game would, and finds what the game would pass over in silence or only
// stumble on once a child gets there: every name must name something, and every text must mean
// what it seems to.
#pragma once

#include <string>
#include <vector>

#include "check/Packs.h"
#include "engine/scene/ClassRegistry.h"

namespace check {

/// Each fault is one line that begins with "file:line: ".
std::vector<std::string> checkScene(const engine::SceneInfo& scene,
                                    const engine::ClassRegistry& classes, Packs& packs);

}  // namespace check
