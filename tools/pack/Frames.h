// Poses a movie's symbol as the game would, in SVG, for previews.
#pragma once

#include <string>

#include "pack/Movie.h"

namespace pack {

/// The symbol at `frame` of its first loop. The markup needs the definitions of the movie's parts.
std::string drawFrame(const Movie& movie, const std::string& symbol, double frame);

}  // namespace pack
