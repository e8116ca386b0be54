// The content check: every scene file of every pack, each against the packs that are loaded when
// the game runs it.
#pragma once

#include <string>
#include <vector>

#include "check/Packs.h"
#include "engine/scene/ClassRegistry.h"

namespace check {

/// One line for each fault, none twice.
std::vector<std::string> checkContent(const engine::ProjectConfig& config,
                                      const engine::ClassRegistry& classes, const ReadFile& read);

}  // namespace check
