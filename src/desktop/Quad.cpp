#include "desktop/Quad.h"

#include <array>

#include "desktop/SdlTypes.h"

namespace desktop {
namespace {

using engine::Point;
using engine::Rect;
using engine::Transform;

/// A skew that moves no corner further than this is drawn as none.
constexpr double unseenSkewPixels = 1.5;
constexpr double roundingError = 1e-9;
/// A smaller picture has too little that is transparent to be worth cutting up.
constexpr double largeTexels = 128 * 128;
/// Larger than any character or cloud, which must glide smoothly however slowly they move.
constexpr double backdropTexels = 384 * 384;

SDL_Texture* prepare(const Quad& quad) {
  const bool hidesAll = quad.texels.opacity == Opacity::Opaque && quad.paint.alpha >= 1 &&
                        quad.paint.blend == engine::Blend::Normal && isUpright(quad.transform);
  SDL_SetTextureBlendMode(quad.texels.texture.get(),
                          hidesAll ? SDL_BLENDMODE_NONE : blendOf(quad.paint));
  return quad.texels.texture.get();
}

/// The whole texels of the quad that can be seen: software scales all that it is given.
Rect seenTexels(const Quad& quad, const Rect& clip) {
  constexpr double filterReach = 2;
  const auto toTexels = quad.transform.inverse();
  if (!toTexels) return {};
  const Rect seen = toTexels->bounds(clip);
  const Rect reached{seen.x - filterReach, seen.y - filterReach, seen.width + 2 * filterReach,
                     seen.height + 2 * filterReach};
  return snapped(quad.source.intersection(reached));
}

bool isLarge(const Quad& quad) {
  return quad.source.width * quad.source.height >= largeTexels;
}

bool isBackdropAtItsOwnSize(const Quad& quad) {
  const Transform& m = quad.transform;
  return quad.source.width * quad.source.height >= backdropTexels && isUpright(m) &&
         std::abs(std::abs(m.a) - 1) < roundingError && std::abs(std::abs(m.d) - 1) < roundingError;
}

/// The texture must be the next thing drawn: SDL binds it here, and does not note that it has.
void setFilter(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode wanted) {
  SDL_ScaleMode present = wanted;
  SDL_GetTextureScaleMode(texture, &present);
  if (present == wanted) return;
  // The change would also apply to what SDL has queued.
  SDL_RenderFlush(renderer);
  SDL_SetTextureScaleMode(texture, wanted);
}

void drawAsTriangles(SDL_Renderer* renderer, const Quad& quad) {
  const SDL_Color color = colorOf(quad.paint);
  const auto vertex = [&](double x, double y) {
    const Point pixel = quad.transform.apply({x, y});
    return SDL_Vertex{
        {static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
        color,
        {static_cast<float>(x / quad.texels.width), static_cast<float>(y / quad.texels.height)}};
  };
  const Rect& source = quad.source;
  const std::array corners{vertex(source.x, source.y), vertex(source.right(), source.y),
                           vertex(source.right(), source.bottom()),
                           vertex(source.x, source.bottom())};
  constexpr std::array order{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, prepare(quad), corners.data(), corners.size(), order.data(),
                     order.size());
}

}  // namespace

bool isUpright(const Transform& transform) {
  return std::abs(transform.b) < roundingError && std::abs(transform.c) < roundingError;
}

Rect snapped(const Rect& rect) {
  // Two ways to the same edge differ by a rounding error, which must not decide a half.
  const auto nearest = [](double edge) { return std::floor(edge + 0.501); };
  const Point corner{nearest(rect.x), nearest(rect.y)};
  return {corner.x, corner.y, nearest(rect.right()) - corner.x, nearest(rect.bottom()) - corner.y};
}

void drawAccelerated(SDL_Renderer* renderer, const Quad& quad) {
  Transform transform = quad.transform;
  const bool isOnPixels = isBackdropAtItsOwnSize(quad);
  if (isOnPixels) {
    const Rect origin = snapped({transform.tx, transform.ty, 0, 0});
    transform.tx = origin.x;
    transform.ty = origin.y;
  }

  const auto draw = [&](const Rect& source) {
    setFilter(renderer, quad.texels.texture.get(),
              isOnPixels ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    drawAsTriangles(renderer, {quad.texels, source, transform, quad.paint});
  };
  // Turned pieces would have cracks between them.
  if (isUpright(transform) && isLarge(quad)) {
    quad.texels.ink.forEachPiece(quad.source, draw);
  } else {
    draw(quad.source);
  }
}

void drawAsCopy(SDL_Renderer* renderer, const Quad& quad, const Rect& clip) {
  const Rect source = seenTexels(quad, clip);
  if (source.isEmpty()) return;

  const Transform& m = quad.transform;
  const double scaleX = std::hypot(m.a, m.b);
  const double scaleY = (m.a * m.d - m.b * m.c) / scaleX;
  const double skew = (m.a * m.c + m.b * m.d) / scaleX;
  if (std::abs(skew) * source.height / 2 > unseenSkewPixels) {
    modulate(quad.texels.texture.get(), colorOf({}));
    drawAsTriangles(renderer, quad);
    return;
  }

  Rect target;
  double degrees = 0;
  int flip = SDL_FLIP_NONE;
  if (isUpright(m)) {
    target = snapped(m.bounds(source));
    flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
  } else {
    const Point center = m.apply(source.center());
    const double width = std::round(source.width * scaleX);
    const double height = std::round(source.height * std::abs(scaleY));
    target = snapped({center.x - width / 2, center.y - height / 2, width, height});
    degrees = engine::toDegrees(std::atan2(m.b, m.a));
    if (scaleY < 0) flip = SDL_FLIP_VERTICAL;
  }
  if (target.isEmpty()) return;

  SDL_Texture* texture = prepare(quad);
  modulate(texture, colorOf(quad.paint));
  const SDL_Rect from = toSdl(source);
  const SDL_Rect to = toSdl(target);
  SDL_RenderCopyEx(renderer, texture, &from, &to, degrees, nullptr,
                   static_cast<SDL_RendererFlip>(flip));
}

}  // namespace desktop
