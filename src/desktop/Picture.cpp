/*
 * Fills a new texture from a bitmap in strips of whole rows, so that a caller can spread a large
 * upload over time or finish it at once.
 */
#include "desktop/Picture.h"

#include <algorithm>

#include <SDL.h>

namespace desktop {
namespace {

constexpr int texelsPerStrip = 256 * 1024;

}  // namespace

Upload::Upload(const Renderer& renderer, Bitmap bitmap, double texelsPerPixel,
               std::optional<InkMap> ink)
    : _bitmap(std::move(bitmap)),
      _texels{.texture = makeTexture(renderer, _bitmap.width, _bitmap.height, TextureUse::Picture,
                                     _bitmap.opacity),
              .width = _bitmap.width,
              .height = _bitmap.height,
              .perPixel = texelsPerPixel,
              .opacity = _bitmap.opacity,
              .ink = ink ? std::move(*ink) : InkMap(_bitmap)} {}

void Upload::copyStrip() {
  // A bitmap 1024 wide and 600 high goes in strips of 256, 256 and 88 rows; a very wide one still
  // moves a row at a time. Must not be called once isDone, when no rows are left for the clamp.
  const int rows = std::clamp(texelsPerStrip / _bitmap.width, 1, _bitmap.height - _nextRow);
  const SDL_Rect strip{0, _nextRow, _bitmap.width, rows};
  const int pitch = _bitmap.width * static_cast<int>(sizeof(Texel));
  if (SDL_UpdateTexture(_texels.texture.get(), &strip, _bitmap.row(_nextRow), pitch) != 0) {
    throw SdlError("cannot fill a texture");
  }
  _nextRow += rows;
}

Texels Upload::finish() && {
  while (!isDone()) copyStrip();
  return std::move(_texels);
}

}  // namespace desktop
