// A TrueType font, through SDL2_ttf. Only the frame loop's thread may use it.
#pragma once

#include <string>

#include "desktop/Sdl.h"
#include "engine/host/Canvas.h"

namespace desktop {

/// Its texts are `Picture`s of that renderer. Throws a `std::runtime_error` for a damaged file.
engine::FontPtr openFont(std::string fileBytes, Renderer renderer);

}  // namespace desktop
