/*
 * Draws pictures, rectangles and ellipses within a stack of clips, and composes masked groups,
 * which may nest. beginFrame resets the state that the rest relies on, so it comes first. Every
 * shape then passes through admit, which either lets it be drawn or notes it for the innermost
 * mask. A masked group runs from beginMasked through its content, beginMask and the mask's shapes
 * to endMasked, which composes the result into the target that was current before.
 */
#include "desktop/SdlCanvas.h"

#include "desktop/Picture.h"
#include "desktop/Quad.h"
#include "desktop/SdlTypes.h"

namespace desktop {
namespace {

using engine::Paint;
using engine::Point;
using engine::Rect;
using engine::Transform;

constexpr int manyPixels = 128 * 128;

SDL_Rect rectOf(const Patch& patch) {
  return {patch.x, patch.y, patch.width, patch.height};
}

template <typename ColorFor>
void copyPatches(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<Patch>& patches,
                 ColorFor colorFor) {
  // The layer has the size of the frame, so one rectangle serves as both source and destination.
  for (const Patch& patch : patches) {
    modulate(texture, colorFor(patch.coverage));
    const SDL_Rect rect = rectOf(patch);
    SDL_RenderCopy(renderer, texture, &rect, &rect);
  }
  modulate(texture, colorOf({}));
}

/// Drawing into a transparent layer leaves its colours multiplied by their alpha.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

SdlCanvas::SdlCanvas(Renderer renderer) : _renderer(std::move(renderer)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_renderer.get(), &info);
  _isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlCanvas::beginFrame(engine::Size pixels, SDL_Texture* target) {
  const Rect frame = Rect::of(pixels);
  // Layers survive only if the size is unchanged and the last frame needed one; otherwise their
  // memory is released here.
  if (frame != _frame || !_hasMasked) {
    _layers.clear();
    _opaqueLayer.reset();
  }
  _hasMasked = false;
  _isBlank = true;
  _frame = frame;
  // The frame itself is the lowest clip. It must be there before drawInto, which applies the top
  // of the stack.
  _clips.assign(1, frame);
  _maskings.clear();

  drawInto(target);
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(_renderer.get());
}

Bitmap SdlCanvas::readPixels() const {
  const SDL_Rect all = toSdl(_frame);
  Bitmap bitmap{.width = all.w, .height = all.h, .opacity = Opacity::Opaque};
  bitmap.texels.resize(static_cast<std::size_t>(all.w) * all.h);
  if (SDL_RenderReadPixels(_renderer.get(), &all, SDL_PIXELFORMAT_ARGB8888, bitmap.texels.data(),
                           all.w * static_cast<int>(sizeof(Texel))) != 0) {
    throw SdlError("cannot read the frame");
  }
  return bitmap;
}

void SdlCanvas::drawTexture(const engine::Texture& texture, const Rect& source, const Rect& target,
                            const Transform& transform, const Paint& paint) {
  // The source is checked first because admit has side effects: inside a mask it notes the target
  // rectangle and gives false, so nothing below runs.
  if (source.isEmpty() || !admit({.box = target, .transform = transform})) return;
  const Texels& texels = static_cast<const Picture&>(texture).texels();
  if (texels.ink.isBlank()) return;

  const double density = texels.perPixel;
  const Rect part{source.x * density, source.y * density, source.width * density,
                  source.height * density};
  // Taken from the part before it is cut to the texture, so that cutting does not stretch the
  // picture. At a density of 2, a source 10 wide is 20 texels; on a target 40 wide each texel
  // covers 2 units.
  const Point stretch{target.width / part.width, target.height / part.height};
  const Quad quad{
      .texels = texels,
      .source = part.intersection(Rect::of({1.0 * texels.width, 1.0 * texels.height})),
      .transform = transform * Transform::place({target.x, target.y}, stretch, 0, {part.x, part.y}),
      .paint = paint};
  if (_isSoftware) {
    drawAsCopy(_renderer.get(), quad, clip());
  } else {
    drawAccelerated(_renderer.get(), quad);
  }
}

// A sliver can vanish in the snapping: edges at 10.2 and 10.4 both go to 10, and admit then drops
// the empty box.
void SdlCanvas::fillRect(const Rect& rect, const Transform& transform, const Paint& paint) {
  if (isUpright(transform) && !rect.isEmpty()) {
    // Smooth edges would let the background through between two that touch.
    fill({.box = snapped(transform.bounds(rect))}, paint);
  } else {
    fill({.box = rect, .transform = transform}, paint);
  }
}

void SdlCanvas::fillCircle(Point center, double radius, const Transform& transform,
                           const Paint& paint) {
  const Rect box{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
  fill({Figure::Outline::Ellipse, box, transform}, paint);
}

void SdlCanvas::fill(const Figure& figure, const Paint& paint) {
  if (!admit(figure)) return;
  const SDL_Color color = colorOf(paint);
  const auto fillPixels = [&](const SDL_Rect& pixels, int alpha) {
    const bool hidesAll = alpha == SDL_ALPHA_OPAQUE && paint.blend == engine::Blend::Normal;
    // In OpenGL a change of mode ends a batch, which is worth it only for many pixels.
    const bool skipsBlending = hidesAll && (_isSoftware || pixels.w * pixels.h >= manyPixels);
    SDL_SetRenderDrawBlendMode(_renderer.get(),
                               skipsBlending ? SDL_BLENDMODE_NONE : blendOf(paint));
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, static_cast<Uint8>(alpha));
    SDL_RenderFillRect(_renderer.get(), &pixels);
  };

  if (figure.outline == Figure::Outline::Rectangle && isUpright(figure.transform)) {
    fillPixels(toSdl(figure.transform.bounds(figure.box).intersection(clip())), color.a);
    return;
  }
  for (const Patch& patch : cover({&figure, 1}, clip())) {
    // Coverage scales the paint's alpha: 128 at a coverage of 128 gives 64. Full coverage leaves
    // it as it is, so such patches can still skip blending.
    fillPixels(rectOf(patch), color.a * patch.coverage / 255);
  }
}

bool SdlCanvas::admit(const Figure& figure) {
  const Rect bounds = figure.transform.bounds(figure.box);
  // An infinite or undefined edge could not be converted to SDL's integers.
  const bool isFinite = std::isfinite(bounds.right()) && std::isfinite(bounds.bottom());
  if (!isFinite || figure.box.isEmpty() || bounds.intersection(clip()).isEmpty()) return false;
  if (_maskings.empty() || !_maskings.back().isNotingShapes) {
    _isBlank = false;
    return true;
  }
  _maskings.back().shapes.push_back(figure);
  return false;
}

// The new clip is cut to the frame, not to the clip beneath it. Each push needs its own popClip,
// since the frame's entry must stay at the bottom.
void SdlCanvas::pushClip(const Rect& pixels) {
  _clips.push_back(snapped(pixels.intersection(_frame)));
  applyClip();
}

void SdlCanvas::popClip() {
  _clips.pop_back();
  applyClip();
}

void SdlCanvas::applyClip() {
  const SDL_Rect pixels = toSdl(clip());
  SDL_RenderSetClipRect(_renderer.get(), &pixels);
}

// SDL changes the clip along with the target, so it has to be set again after each switch.
void SdlCanvas::drawInto(SDL_Texture* target) {
  SDL_SetRenderTarget(_renderer.get(), target);
  applyClip();
}

SDL_Texture* SdlCanvas::layer(std::size_t depth) {
  const SDL_Rect all = toSdl(_frame);
  // Depths can be skipped: a group on a blank frame takes no layer, yet one nested in it asks for
  // depth 1, which makes two.
  while (_layers.size() <= depth) {
    _layers.push_back(
        makeTexture(_renderer, all.w, all.h, TextureUse::Target, Opacity::Translucent));
  }
  return _layers[depth].get();
}

void SdlCanvas::blackOut(const std::vector<Patch>& patches) {
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
  for (const Patch& patch : patches) {
    // Black with the coverage as its alpha: 255 leaves pure black, 51 keeps four fifths of what is
    // there.
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, patch.coverage);
    const SDL_Rect pixels = rectOf(patch);
    SDL_RenderFillRect(_renderer.get(), &pixels);
  }
}

void SdlCanvas::beginMasked() {
  // Only an outermost group can draw straight into the frame, as blacking out its surroundings
  // then destroys nothing.
  if (_isBlank && _maskings.empty()) {
    _maskings.push_back({.isOnBlankFrame = true});
    return;
  }
  _hasMasked = true;
  // The target is remembered before drawInto replaces it. The layer is cleared because an earlier
  // group at this depth may have left its picture there.
  _maskings.push_back({.outerTarget = SDL_GetRenderTarget(_renderer.get())});
  drawInto(layer(_maskings.size() - 1));
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
  SDL_RenderClear(_renderer.get());
}

void SdlCanvas::beginMask() {
  _maskings.back().isNotingShapes = true;
}

void SdlCanvas::endMasked() {
  const Masking masking = std::move(_maskings.back());
  // Once the group is popped, the size of the stack is again the depth whose layer beginMasked
  // chose.
  _maskings.pop_back();
  if (masking.isOnBlankFrame) return blackOut(surround(masking.shapes, clip()));

  SDL_Renderer* renderer = _renderer.get();
  SDL_Texture* masked = layer(_maskings.size());
  const auto patches = cover(masking.shapes, clip());

  // Fails where the renderer cannot do this blending. The colours are already multiplied by alpha,
  // so coverage must scale all four channels alike.
  if (SDL_SetTextureBlendMode(masked, premultipliedBlend()) == 0) {
    drawInto(masking.outerTarget);
    copyPatches(renderer, masked, patches, [](Uint8 c) { return SDL_Color{c, c, c, c}; });
    return;
  }

  // Without custom blending it takes two passes: darken by the alpha, then add the colours.
  if (!_opaqueLayer) {
    const SDL_Rect all = toSdl(_frame);
    _opaqueLayer = makeTexture(_renderer, all.w, all.h, TextureUse::Target, Opacity::Opaque);
    SDL_SetTextureBlendMode(_opaqueLayer.get(), SDL_BLENDMODE_ADD);
  }
  drawInto(_opaqueLayer.get());
  // Copies the colours unblended into a texture without alpha, so that adding them later does not
  // multiply them by their alpha again.
  SDL_SetTextureBlendMode(masked, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, masked, nullptr, nullptr);

  drawInto(masking.outerTarget);
  SDL_SetTextureBlendMode(masked, SDL_BLENDMODE_BLEND);
  // Darkening must come first, or it would dim the added colours too. With full coverage, a
  // layer's alpha and colour of 128 over 200 give about 100, then 228.
  copyPatches(renderer, masked, patches, [](Uint8 c) { return SDL_Color{0, 0, 0, c}; });
  copyPatches(renderer, _opaqueLayer.get(), patches, [](Uint8 c) {
    return SDL_Color{255, 255, 255, c};
  });
}

}  // namespace desktop
