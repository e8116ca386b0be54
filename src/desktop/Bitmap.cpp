/*
 * Shrinks a picture by a whole factor while its rows arrive, holding one band of source rows. The
 * caller fills the span from `nextRow` and then calls `takeRow`; a full band is reduced to one row
 * of the result and then filled again from its top. `finish` reduces a shorter last band and moves
 * the bitmap out, so it comes last.
 */
#include "desktop/Bitmap.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr Texel opaque = 0xff000000;

/// The mean of some texels. Colours count by their alpha, so an edge keeps its colour; where all
/// are transparent, the colour that was bled into them is kept.
class Mean {
 public:
  void add(Texel texel) {
    const std::uint32_t alpha = texel >> 24;
    // Transparent texels weigh 1 and opaque ones 4081, so visible colour drowns hidden colour, yet
    // the divisor in `get` stays above zero. A channel grows by at most 255 * 4081 a texel, which
    // 32 bits hold for squares up to 64 by 64.
    const std::uint32_t weight = alpha * 16 + 1;
    _red += (texel >> 16 & 0xff) * weight;
    _green += (texel >> 8 & 0xff) * weight;
    _blue += (texel & 0xff) * weight;
    _weight += weight;
    _alpha += alpha;
    ++_count;
  }

  Texel get() const {
    const auto channel = [&](std::uint32_t sum) { return (sum + _weight / 2) / _weight; };
    return (_alpha + _count / 2) / _count << 24 | channel(_red) << 16 | channel(_green) << 8 |
           channel(_blue);
  }

 private:
  std::uint32_t _red = 0, _green = 0, _blue = 0, _alpha = 0, _weight = 0, _count = 0;
};

}  // namespace

Shrinker::Shrinker(int sourceWidth, int sourceHeight, int factor)
    : _sourceWidth(sourceWidth),
      _factor(factor),
      _band(static_cast<std::size_t>(sourceWidth) * factor),
      _bitmap{.width = (sourceWidth + factor - 1) / factor,
              .height = (sourceHeight + factor - 1) / factor} {
  _bitmap.texels.reserve(static_cast<std::size_t>(_bitmap.width) * _bitmap.height);
}

std::span<Texel> Shrinker::nextRow() {
  return std::span(_band).subspan(static_cast<std::size_t>(_rowsInBand) * _sourceWidth,
                                  _sourceWidth);
}

void Shrinker::takeRow() {
  if (++_rowsInBand == _factor) shrinkBand();
}

Bitmap Shrinker::finish() && {
  if (_rowsInBand > 0) shrinkBand();
  // Alpha is the top byte, so a texel reaches this value just when its alpha is 255.
  if (std::ranges::all_of(_bitmap.texels, [](Texel texel) { return texel >= opaque; })) {
    _bitmap.opacity = Opacity::Opaque;
  }
  return std::move(_bitmap);
}

void Shrinker::shrinkBand() {
  for (int left = 0; left < _sourceWidth; left += _factor) {
    // The last square may be narrower: 10 texels by a factor of 4 give squares of 4, 4 and 2.
    const int right = std::min(left + _factor, _sourceWidth);
    const auto forSquare = [&](auto visit) {
      for (int y = 0; y < _rowsInBand; ++y) {
        for (int x = left; x < right; ++x) visit(_band[y * _sourceWidth + x]);
      }
    };

    // Most of a drawing is flat colour, which needs no arithmetic.
    Texel result = _band[left];
    Texel differences = 0;
    forSquare([&](Texel texel) { differences |= texel ^ result; });
    if (differences != 0) {
      Mean mean;
      forSquare([&](Texel texel) { mean.add(texel); });
      result = mean.get();
    }
    _bitmap.texels.push_back(result);
  }
  _rowsInBand = 0;
}

}  // namespace desktop
