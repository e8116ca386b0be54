// Writes docs/classes.md from the class registry, so that it says what the code does.
#pragma once

#include <string>

#include "engine/scene/ClassRegistry.h"

namespace check {

/// Markdown: every class under its package, with its base and the properties that it adds.
std::string classReference(const engine::ClassRegistry& classes);

}  // namespace check
