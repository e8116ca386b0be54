// Reads the PNG and JPEG files of packs, on any thread. They are decoded row by row and shrunk on
// the way: whole, the largest would take more memory than the rest of the game.
#pragma once

#include <filesystem>

#include "desktop/Bitmap.h"
#include "engine/core/Geometry.h"

namespace desktop {

class PictureFile {
 public:
  /// The build rasterises every picture at twice its design size.
  static constexpr double texelsPerPixel = 2;

  /// Reads only the header. Like `decode`, it throws a `std::runtime_error` for a damaged file.
  explicit PictureFile(std::filesystem::path path);

  /// In design pixels.
  engine::Size size() const { return {_width / texelsPerPixel, _height / texelsPerPixel}; }

  /// The factor to shrink it by for a stage at that scale, and so that no side is longer than
  /// `maxSide` texels, unless that is 0.
  int shrinkFor(double stageScale, int maxSide = 0) const;

  Bitmap decode(int shrink) const;

 private:
  template <typename Use>
  auto withDecoder(Use use) const;

  std::filesystem::path _path;
  int _width = 0;
  int _height = 0;
};

}  // namespace desktop
