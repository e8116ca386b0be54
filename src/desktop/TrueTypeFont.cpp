#include "desktop/TrueTypeFont.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "desktop/Picture.h"

namespace desktop {
namespace {

using engine::Color;
using engine::Size;

/// Texts are measured at this one size and scaled, so that a layout is the same on every screen.
constexpr int measuringSize = 512;
/// SDL2_ttf takes sizes in whole points. At 9 dots an inch, a point is an eighth of a texel.
constexpr int dotsPerInch = 9;
constexpr double pointsPerTexel = 8;
/// Every renderer takes a texture of this size; a longer text is drawn less finely.
constexpr double longestSide = 4096;

/// SDL2_ttf counts its users.
struct Library {
  Library() {
    if (TTF_Init() != 0) throw SdlError("cannot start the font library");
  }
  ~Library() { TTF_Quit(); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
};

struct CloseFont {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Face = std::unique_ptr<TTF_Font, CloseFont>;

/// The ink of a rendered line at a texel of a bitmap, in whose middle the line lies.
unsigned inkAt(const Surface& line, const Bitmap& bitmap, int x, int y) {
  if (!line) return 0;
  x -= (bitmap.width - line->w) / 2;
  y -= (bitmap.height - line->h) / 2;
  if (x < 0 || y < 0 || x >= line->w || y >= line->h) return 0;
  return static_cast<const Texel*>(line->pixels)[y * (line->pitch / sizeof(Texel)) + x] >> 24;
}

Color mix(Color under, Color over, unsigned share) {
  Color mixed = 0;
  for (const int shift : {0, 8, 16}) {
    mixed |= ((under >> shift & 0xff) * (255 - share) + (over >> shift & 0xff) * share) / 255
             << shift;
  }
  return mixed;
}

class TrueTypeFont final : public engine::Font {
 public:
  TrueTypeFont(std::string fileBytes, Renderer renderer)
      : _bytes(std::move(fileBytes)),
        _renderer(std::move(renderer)),
        _measuring(open()),
        _drawing(open()) {}

  Size measure(std::string_view line, double size) const override {
    int width = 0;
    TTF_SizeUTF8(_measuring.get(), std::string(line).c_str(), &width, nullptr);
    const double scale = size / measuringSize;
    return {width * scale, TTF_FontHeight(_measuring.get()) * scale};
  }

  engine::TexturePtr render(std::string_view line, const engine::TextStyle& style,
                            double density) const override {
    const Size letters = measure(line, style.size);
    if (!(letters.width > 0 && density > 0)) return nullptr;
    const double outline = std::max(style.outline, 0.0);
    const Size size{letters.width + 2 * outline, letters.height + 2 * outline};
    density = std::min(density, longestSide / std::ceil(std::max(size.width, size.height) + 1));

    const auto points = std::max(std::lround(style.size * density * pointsPerTexel), 1L);
    TTF_SetFontSizeDPI(_drawing.get(), static_cast<int>(points), dotsPerInch, dotsPerInch);
    const auto reach = static_cast<int>(std::lround(outline * density));
    const Surface inside = draw(line, 0);
    const Surface around = reach > 0 ? draw(line, reach) : nullptr;
    // Transparent texels have the colour of the edge too, or filtering would darken it.
    const Color edge = around ? style.outlineColor : style.color;

    Bitmap bitmap{.width = static_cast<int>(std::ceil(size.width * density)),
                  .height = static_cast<int>(std::ceil(size.height * density))};
    bitmap.texels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        const unsigned ink = inkAt(inside, bitmap, x, y);
        const unsigned alpha = std::min(ink + inkAt(around, bitmap, x, y), 255U);
        bitmap.texels.push_back(alpha << 24 | mix(edge, style.color, ink));
      }
    }
    return std::make_shared<Picture>(size, Upload(_renderer, std::move(bitmap), density).finish());
  }

 private:
  Face open() const {
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())),
                             SDL_TRUE, measuringSize));
    if (!face) throw std::runtime_error("not a font");
    // Hinting would change a text's width from one size to the next.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
  }

  Surface draw(std::string_view line, int outline) const {
    TTF_SetFontOutline(_drawing.get(), outline);
    return Surface(
        TTF_RenderUTF8_Blended(_drawing.get(), std::string(line).c_str(), {255, 255, 255, 255}));
  }

  Library _library;
  std::string _bytes;
  Renderer _renderer;
  Face _measuring;
  Face _drawing;
};

}  // namespace

engine::FontPtr openFont(std::string fileBytes, Renderer renderer) {
  return std::make_shared<TrueTypeFont>(std::move(fileBytes), std::move(renderer));
}

}  // namespace desktop
