// Shows an artist what source files look like, without building a pack or starting the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/Files.h"
#include "pack/Image.h"

namespace pack {

struct PreviewOptions {
  /// Pictures, files of drawings and movies, each somewhere in a folder called "content".
  std::vector<fs::path> files;
  /// The symbols or drawings to show; all of them if empty.
  std::vector<std::string> only;
  /// How many frames of each symbol: unless given, a strip for chosen symbols and one otherwise.
  std::optional<int> frames;
  /// Unless given, design size, or less where that lets a few cells share a row.
  std::optional<double> scale;
  /// Whose parts to use, for a file that is not in a pack's own folder.
  std::string pack;
  std::string background = "#b9cfe0";
};

Image drawPreview(const PreviewOptions& options);

}  // namespace pack
