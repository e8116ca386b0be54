// A bitmap in memory, with straight (not premultiplied) alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct Texel {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
  bool operator==(const Texel&) const = default;
};

struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool empty() const { return width == 0 || height == 0; }
  TexelRect grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

class Image {
 public:
  Image() = default;
  /// Transparent all over.
  Image(int width, int height);

  static Image decode(std::string_view file);
  std::string toPng() const;
  std::string toJpeg() const;

  int width() const { return _width; }
  int height() const { return _height; }
  Texel& at(int x, int y) { return _texels[indexOf(x, y)]; }
  const Texel& at(int x, int y) const { return _texels[indexOf(x, y)]; }

  /// The smallest rectangle around all that is not transparent.
  TexelRect inkBounds() const;

  /// Replaces texels with those of `source`, whose corner goes to (left, top).
  void paste(const Image& source, int left, int top);
  /// Paints `source` over this image, which must be opaque.
  void paint(const Image& source, int left, int top);

  /// Gives transparent texels near an edge the colour of that edge. Filtering mixes their colour
  /// in, so without this a scaled picture has a dark fringe.
  void bleed();

 private:
  std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }
  template <typename Combine>
  void overlay(const Image& source, int left, int top, Combine combine);

  int _width = 0;
  int _height = 0;
  std::vector<Texel> _texels;
};

}  // namespace pack
