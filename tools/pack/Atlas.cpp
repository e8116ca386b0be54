#include "pack/Atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>

#include "pack/Image.h"

namespace pack {
namespace {

// Between neighbours, so that filtering one never picks up the other's colour.
constexpr int kGapTexels = 4;

// The free space of one page, as rectangles that do not overlap. Taking a corner of one leaves the
// strip to the right of it and the strip below.
class PageSpace {
 public:
  explicit PageSpace(AtlasLayout::Size first)
      : _free{{0, 0, std::max(first.width, kLargestPageSide) + kGapTexels,
               std::max(first.height, kLargestPageSide) + kGapTexels}} {}

  std::optional<TexelRect> take(AtlasLayout::Size part) {
    const int width = part.width + kGapTexels;
    const int height = part.height + kGapTexels;
    const auto fitting = std::ranges::find_if(
        _free, [&](TexelRect room) { return room.width >= width && room.height >= height; });
    if (fitting == _free.end()) return std::nullopt;

    const TexelRect room = *fitting;
    *fitting = {room.x + width, room.y, room.width - width, height};
    _free.push_back({room.x, room.y + height, room.width, room.height - height});
    // Highest first, so that as much as possible can be trimmed off the bottom.
    std::ranges::stable_sort(_free, {}, [](TexelRect rect) { return rect.y; });
    return TexelRect{room.x, room.y, part.width, part.height};
  }

 private:
  std::vector<TexelRect> _free;
};

}  // namespace

AtlasLayout layOutAtlas(const std::vector<AtlasLayout::Size>& parts, std::size_t leastPages) {
  std::vector<std::size_t> tallestFirst(parts.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t index) {
    return std::tie(parts[index].height, parts[index].width);
  });

  AtlasLayout layout;
  layout.places.resize(parts.size());
  std::vector<PageSpace> spaces;
  for (const std::size_t index : tallestFirst) {
    for (std::size_t page = spaces.size() < leastPages ? spaces.size() : 0;; ++page) {
      if (page == spaces.size()) {
        spaces.emplace_back(parts[index]);
        layout.pages.emplace_back();
      }
      const auto rect = spaces[page].take(parts[index]);
      if (!rect) continue;
      layout.places[index] = {page, rect->x, rect->y};
      auto& size = layout.pages[page];
      size = {std::max(size.width, rect->right()), std::max(size.height, rect->bottom())};
      break;
    }
  }
  return layout;
}

}  // namespace pack
