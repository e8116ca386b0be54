// The engine's canvas on an SDL renderer, OpenGL or software. It draws `Picture`s of that renderer.
//
// What is masked goes to a texture of its own. The mask is never drawn: its shapes are noted (a
// picture counts as its rectangle), and the texture is then copied to the pixels that they cover.
// On a frame that is still blank no texture is needed: what they leave uncovered is blacked out.
#pragma once

#include <vector>

#include "desktop/Bitmap.h"
#include "desktop/Coverage.h"
#include "desktop/Sdl.h"
#include "engine/host/Canvas.h"

namespace desktop {

class SdlCanvas final : public engine::Canvas {
 public:
  explicit SdlCanvas(Renderer renderer);

  /// Begins a frame of that many pixels, all black, in `target` or else in the window.
  void beginFrame(engine::Size pixels, SDL_Texture* target = nullptr);
  /// What has been drawn since.
  Bitmap readPixels() const;

  void drawTexture(const engine::Texture& texture, const engine::Rect& source,
                   const engine::Rect& target, const engine::Transform& transform,
                   const engine::Paint& paint) override;
  void fillRect(const engine::Rect& rect, const engine::Transform& transform,
                const engine::Paint& paint) override;
  void fillCircle(engine::Point center, double radius, const engine::Transform& transform,
                  const engine::Paint& paint) override;
  void pushClip(const engine::Rect& pixels) override;
  void popClip() override;
  void beginMasked() override;
  void beginMask() override;
  void endMasked() override;

 private:
  struct Masking {
    SDL_Texture* outerTarget = nullptr;
    bool isOnBlankFrame = false;
    bool isNotingShapes = false;
    std::vector<Figure> shapes;
  };

  const engine::Rect& clip() const { return _clips.back(); }
  void applyClip();
  void drawInto(SDL_Texture* target);
  void blackOut(const std::vector<Patch>& patches);
  SDL_Texture* layer(std::size_t depth);
  /// Gives false if the figure is not to be drawn: it cannot be seen, or is part of a mask.
  bool admit(const Figure& figure);
  void fill(const Figure& figure, const engine::Paint& paint);

  Renderer _renderer;
  bool _isSoftware = false;
  engine::Rect _frame;
  std::vector<engine::Rect> _clips;
  std::vector<Masking> _maskings;
  std::vector<TextureHandle> _layers;  ///< One for each depth of masking, kept while it goes on.
  TextureHandle _opaqueLayer;
  bool _hasMasked = false;
  bool _isBlank = true;
};

}  // namespace desktop
