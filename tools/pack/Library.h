// Turns a movie into the files that the engine loads: library.json and its atlas pages.
#pragma once

#include <map>
#include <string>

#include "pack/Cache.h"
#include "pack/Drawings.h"
#include "pack/Movie.h"

namespace pack {

/// The bytes of each file, by its name in the library's folder.
std::map<std::string, std::string> buildLibrary(const Movie& movie, const Drawings& drawings,
                                                const Cache& cache);

}  // namespace pack
