// Turns SVG into bitmaps, by running rsvg-convert. Any thread may call these; at most one
// converter a core runs at a time. `origin` is the source that a failure is blamed on.
#pragma once

#include <string>

#include "pack/Image.h"

namespace pack {

/// Everything is rasterised at twice its design size, to stay sharp on a dense screen.
inline constexpr int kTexelsPerPixel = 2;

/// A complete SVG document, at its own size times `scale`.
Image rasterise(const std::string& svg, double scale, const std::string& origin);

/// SVG elements that need nothing from outside themselves, drawn around a pivot at (0, 0).
struct Artwork {
  std::string markup;
  std::string origin;

  /// What lies in `area`, which counts from the pivot at `scale` texels a design pixel.
  Image render(TexelRect area, double scale) const;

  /// The whole of it, trimmed to a thin transparent border. The area has even coordinates.
  struct Cutout {
    TexelRect area;
    Image image;
  };
  Cutout cutOut(double scale) const;
};

}  // namespace pack
