#include "desktop/InkMap.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace desktop {
namespace {

/// Smaller cells would save fewer pixels than their triangles cost.
constexpr int cellSide = 32;

/// The texels around the cell count too, because filtering spreads them into it.
bool hasInk(const Bitmap& bitmap, int left, int top) {
  const int from = std::max(left - 1, 0);
  const int to = std::min(left + cellSide + 1, bitmap.width);
  for (int y = std::max(top - 1, 0); y < std::min(top + cellSide + 1, bitmap.height); ++y) {
    const Texel all = std::reduce(bitmap.row(y) + from, bitmap.row(y) + to, Texel{}, std::bit_or());
    if (all >> 24 != 0) return true;
  }
  return false;
}

}  // namespace

InkMap::InkMap(const Bitmap& bitmap) {
  for (int top = 0; top < bitmap.height; top += cellSide) {
    for (int left = 0; left < bitmap.width; left += cellSide) {
      const int start = left;
      while (left < bitmap.width && hasInk(bitmap, left, top)) left += cellSide;
      if (left > start) add({1.0 * start, 1.0 * top, 1.0 * (left - start), cellSide});
    }
  }
}

void InkMap::add(const engine::Rect& run) {
  const auto above = std::ranges::find_if(_pieces, [&](const engine::Rect& piece) {
    return piece.bottom() == run.y && piece.x == run.x && piece.width == run.width;
  });
  if (above == _pieces.end()) {
    _pieces.push_back(run);
  } else {
    above->height += run.height;
  }
}

}  // namespace desktop
