// Expands the includes of a scene file.
#pragma once

#include <string>

#include "pack/Files.h"

namespace pack {

/// The scene `name` of the folder `content` as one document. Each element gains an `origin`
/// attribute, "menu/MenuScene.scene:41", so that the game can report a fault where it was written.
std::string expandScene(const fs::path& content, const std::string& name);

}  // namespace pack
