// Texels in memory, on their way from a file or a font to a texture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "desktop/Sdl.h"

namespace desktop {

/// 0xAARRGGBB, with straight (not premultiplied) alpha.
using Texel = std::uint32_t;

struct Bitmap {
  int width = 0;
  int height = 0;
  Opacity opacity = Opacity::Translucent;
  std::vector<Texel> texels;

  const Texel* row(int y) const { return texels.data() + static_cast<std::size_t>(y) * width; }
};

/// Builds a bitmap from the rows of a larger one as they are decoded, so that the larger one is
/// never in memory.
class Shrinker {
 public:
  /// Each square of `factor` by `factor` texels becomes one.
  Shrinker(int sourceWidth, int sourceHeight, int factor);

  /// Where the source's next row is to be put, before `takeRow`.
  std::span<Texel> nextRow();
  void takeRow();
  Bitmap finish() &&;

 private:
  void shrinkBand();

  int _sourceWidth;
  int _factor;
  int _rowsInBand = 0;
  std::vector<Texel> _band;
  Bitmap _bitmap;
};

}  // namespace desktop
