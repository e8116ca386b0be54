/*
 * Holds a bitmap of RGBA texels and moves it between PNG or JPEG bytes and memory, with the
 * compositing and edge work that packing needs. Decoding brings each format to the same four-byte
 * layout, so the other methods work on texels directly. SDL failures surface as exceptions with
 * SDL's message.
 */
#include "pack/Image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include <SDL_image.h>
#include <png.h>

#include "pack/MemoryFile.h"

namespace pack {
namespace {

constexpr int kOpaque = 255;
constexpr int kJpegQuality = 92;
constexpr int kBitsPerTexel = 32;
// Enough for a picture that is halved on load and then filtered.
constexpr int kBleedTexels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void check(bool succeeded) {
  if (!succeeded) throw std::runtime_error(SDL_GetError());
}

// SDL_image sets its codecs up on first use, which is not safe from several threads.
void initialiseCodecs() {
  static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  check(codecs != 0);
}

}  // namespace

// The index of the row after the last one is the number of texels.
Image::Image(int width, int height) : _width(width), _height(height), _texels(indexOf(0, height)) {}

Image Image::decode(std::string_view file) {
  initialiseCodecs();
  const Surface loaded(
      IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE),
      SDL_FreeSurface);
  check(loaded != nullptr);
  // RGBA32 means the bytes red, green, blue, alpha in this order on any machine, which the plain
  // copy into texels relies on.
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
  check(rgba != nullptr);
  Image image(rgba->w, rgba->h);
  // Rows of four-byte texels have no padding.
  std::copy_n(static_cast<const Texel*>(rgba->pixels), image._texels.size(), image._texels.begin());
  return image;
}

std::string Image::toPng() const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(_width),
                .height = static_cast<png_uint_32>(_height),
                .format = PNG_FORMAT_RGBA,
                // This leaves the rows unfiltered. Flat colour is hardly larger so, and the game
                // decodes it in a third of the time.
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the buffer. The write replaces `size` with the true length, to which the
  // result is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string file(size, '\0');
  if (png_image_write_to_memory(&png, file.data(), &size, 0, _texels.data(), 0, nullptr) == 0) {
    throw std::runtime_error(png.message);
  }
  return file.substr(0, size);
}

std::string Image::toJpeg() const {
  // JPEG has no alpha, so the picture is laid on white first. The surface below borrows these
  // texels without copying, so `flat` must outlive it.
  Image flat(_width, _height);
  std::ranges::fill(flat._texels, Texel{kOpaque, kOpaque, kOpaque, kOpaque});
  flat.paint(*this, 0, 0);

  initialiseCodecs();
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            flat._texels.data(), _width, _height, kBitsPerTexel,
                            _width * static_cast<int>(sizeof(Texel)), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  check(surface != nullptr);
  const MemoryFile file;
  check(IMG_SaveJPG(surface.get(), file.path().c_str(), kJpegQuality) == 0);
  return file.read();
}

// Right and bottom are exclusive: a single visible texel at (3, 5) gives {3, 5, 1, 1}. `right`
// stays 0 only when nothing is visible, and the result is then an empty rectangle.
TexelRect Image::inkBounds() const {
  int left = _width, top = _height, right = 0, bottom = 0;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return right == 0 ? TexelRect{} : TexelRect{left, top, right - left, bottom - top};
}

template <typename Combine>
void Image::overlay(const Image& source, int left, int top, Combine combine) {
  // Clipped to both images, so a source may hang over any edge. With `left` at -2, column 0 here
  // takes column 2 of the source.
  for (int y = std::max(0, top); y < std::min(_height, top + source._height); ++y) {
    for (int x = std::max(0, left); x < std::min(_width, left + source._width); ++x) {
      at(x, y) = combine(at(x, y), source.at(x - left, y - top));
    }
  }
}

// Replaces the texels, alpha included, where `paint` blends.
void Image::paste(const Image& source, int left, int top) {
  overlay(source, left, top, [](Texel, Texel over) { return over; });
}

void Image::paint(const Image& source, int left, int top) {
  overlay(source, left, top, [](Texel under, Texel over) {
    const auto mix = [&](std::uint8_t Texel::*channel) {
      // Meant for an opaque ground, as the alpha beneath is ignored and the result is opaque. Red
      // 200 with alpha 51 over red 100 gives (200 * 51 + 100 * 204) / 255 = 120.
      const int sum = over.*channel * over.alpha + under.*channel * (kOpaque - over.alpha);
      return static_cast<std::uint8_t>(sum / kOpaque);
    };
    return Texel{mix(&Texel::red), mix(&Texel::green), mix(&Texel::blue), kOpaque};
  });
}

// Gives transparent texels near the edge the colour of their visible neighbours, so that filtering
// does not mix in a foreign one. Alpha stays 0, so the picture looks the same.
void Image::bleed() {
  // A breadth-first flood, one ring of texels at a time, from all that has a colour.
  std::vector<bool> coloured(_texels.size());
  std::vector<std::pair<int, int>> ring;
  const auto spreadFrom = [&](int fromX, int fromY) {
    const Texel from = at(fromX, fromY);
    for (int y = std::max(0, fromY - 1); y <= std::min(_height - 1, fromY + 1); ++y) {
      for (int x = std::max(0, fromX - 1); x <= std::min(_width - 1, fromX + 1); ++x) {
        // The mark keeps the first colour a texel gets and puts it in only one ring. Alpha cannot
        // tell this, as it is still 0.
        if (at(x, y).alpha != 0 || coloured[indexOf(x, y)]) continue;
        at(x, y) = {from.red, from.green, from.blue, 0};
        coloured[indexOf(x, y)] = true;
        ring.emplace_back(x, y);
      }
    }
  };
  // This pass colours the first ring, which is why the loop after it starts at 1 and adds the
  // other three.
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (at(x, y).alpha != 0) spreadFrom(x, y);
    }
  }
  for (int distance = 1; distance < kBleedTexels; ++distance) {
    // The exchange empties `ring`, so that spreadFrom collects the next one while the old is being
    // walked.
    for (const auto& [x, y] : std::exchange(ring, {})) spreadFrom(x, y);
  }
}

}  // namespace pack
