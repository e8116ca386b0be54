// What a host gives the engine to draw with. Every `Transform` here leads to the stage's pixels.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

/// A picture that is ready to be drawn. Its size is in design pixels, however many texels it has.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual Size size() const = 0;
};
using TexturePtr = std::shared_ptr<const Texture>;

struct TextStyle {
  double size = 32;  ///< Of the em.
  Color color = black;
  double outline = 0;  ///< How far the outline reaches beyond the letters.
  Color outlineColor = black;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A typeface. Texts are single lines of UTF-8; lengths are design pixels.
class Font {
 public:
  virtual ~Font() = default;
  /// The line's width and the font's line height, without any outline.
  virtual Size measure(std::string_view line, double size) const = 0;
  /// The measured box with the outline's reach added on every side, at `density` texels a pixel.
  /// Null for an empty line.
  virtual TexturePtr render(std::string_view line, const TextStyle& style,
                            double density) const = 0;
};
using FontPtr = std::shared_ptr<const Font>;

enum class Blend { Normal, Add };

struct Paint {
  Color color = white;  ///< Of a shape; a texture is multiplied by it.
  double alpha = 1;
  Blend blend = Blend::Normal;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  /// Stretches the part `source` of the texture over `target`.
  virtual void drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                           const Transform& transform, const Paint& paint) = 0;
  virtual void fillRect(const Rect& rect, const Transform& transform, const Paint& paint) = 0;
  virtual void fillCircle(Point center, double radius, const Transform& transform,
                          const Paint& paint) = 0;

  /// Until the matching `popClip`, draws only inside `pixels`, in place of any earlier clip.
  virtual void pushClip(const Rect& pixels) = 0;
  virtual void popClip() = 0;

  /// Masking comes in three calls. What is drawn between `beginMasked` and `beginMask` shows only
  /// where the shapes drawn between `beginMask` and `endMasked` lie.
  virtual void beginMasked() = 0;
  virtual void beginMask() = 0;
  virtual void endMasked() = 0;
};

}  // namespace engine
