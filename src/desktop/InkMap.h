// Where a picture is not wholly transparent, to the nearest few texels. Without a graphics card a
// transparent pixel costs as much as any other, and most of a tree or a road's bend is transparent.
#pragma once

#include <vector>

#include "desktop/Bitmap.h"
#include "engine/core/Geometry.h"

namespace desktop {

class InkMap {
 public:
  InkMap() = default;
  explicit InkMap(const Bitmap& bitmap);

  /// Visits rectangles, of texels, that do not overlap and hold all that can show of `area`.
  template <typename Visit>
  void forEachPiece(const engine::Rect& area, Visit visit) const {
    for (const engine::Rect& piece : _pieces) {
      if (piece.y >= area.bottom()) return;
      if (const engine::Rect part = piece.intersection(area); !part.isEmpty()) visit(part);
    }
  }

  bool isBlank() const { return _pieces.empty(); }

 private:
  void add(const engine::Rect& run);

  std::vector<engine::Rect> _pieces;  ///< In the order of their top edges.
};

}  // namespace desktop
