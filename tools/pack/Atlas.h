// Decides where each part of a movie library lies on its atlas pages. All sizes are in texels.
#pragma once

#include <cstddef>
#include <vector>

namespace pack {

/// A page is larger than this only when one part alone is.
inline constexpr int kLargestPageSide = 2048;

struct AtlasLayout {
  struct Size {
    int width = 0, height = 0;
  };
  struct Place {
    std::size_t page = 0;
    int x = 0, y = 0;
  };

  /// Each just large enough for what it holds.
  std::vector<Size> pages;
  /// One for each part, in the order given. Even sizes give even places.
  std::vector<Place> places;
};

/// Uses at least `leastPages` pages, provided that there are as many parts.
AtlasLayout layOutAtlas(const std::vector<AtlasLayout::Size>& parts, std::size_t leastPages);

}  // namespace pack
