// The textures that an `SdlCanvas` draws, and the way a bitmap becomes one.
#pragma once

#include <optional>

#include "desktop/Bitmap.h"
#include "desktop/InkMap.h"
#include "desktop/Sdl.h"
#include "engine/host/Canvas.h"

namespace desktop {

struct Texels {
  TextureHandle texture;
  int width = 0;
  int height = 0;
  double perPixel = 1;  ///< How many lie along one design pixel.
  Opacity opacity = Opacity::Translucent;
  InkMap ink;
};

/// Its size stays, while its texels may be exchanged for finer ones.
class Picture : public engine::Texture {
 public:
  explicit Picture(engine::Size size, Texels texels = {})
      : _size(size), _texels(std::move(texels)) {}

  engine::Size size() const final { return _size; }
  virtual const Texels& texels() const { return _texels; }
  void setTexels(Texels texels) { _texels = std::move(texels); }

 private:
  engine::Size _size;
  Texels _texels;
};

/// Copies a bitmap into a new texture, a strip at a time. Throws an `SdlError`.
class Upload {
 public:
  /// `ink` is the bitmap's, if a worker has mapped it already.
  Upload(const Renderer& renderer, Bitmap bitmap, double texelsPerPixel,
         std::optional<InkMap> ink = {});

  bool isDone() const { return _nextRow == _bitmap.height; }
  /// Takes about a millisecond.
  void copyStrip();
  /// Copies whatever is left.
  Texels finish() &&;

 private:
  Bitmap _bitmap;
  Texels _texels;
  int _nextRow = 0;
};

}  // namespace desktop
