// Lays labelled pictures out in rows on one bitmap.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/Image.h"

namespace pack {

struct SheetCell {
  std::string label;
  Image image;
  /// Where the picture lies around its pivot, which is then marked with a cross.
  std::optional<TexelRect> area;
  bool startsRow = false;
};

Image drawContactSheet(const std::vector<SheetCell>& cells, const std::string& background);

}  // namespace pack
