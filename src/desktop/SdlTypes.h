// The engine's rectangles and paints as SDL takes them. For source files only: it brings in SDL.
#pragma once

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/host/Canvas.h"

namespace desktop {

/// For a rectangle with whole coordinates.
inline SDL_Rect toSdl(const engine::Rect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
          static_cast<int>(rect.height)};
}

inline SDL_Color colorOf(const engine::Paint& paint) {
  return {static_cast<Uint8>(paint.color >> 16), static_cast<Uint8>(paint.color >> 8),
          static_cast<Uint8>(paint.color),
          static_cast<Uint8>(std::lround(std::clamp(paint.alpha, 0.0, 1.0) * 255))};
}

inline SDL_BlendMode blendOf(const engine::Paint& paint) {
  return paint.blend == engine::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

inline void modulate(SDL_Texture* texture, SDL_Color color) {
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
}

}  // namespace desktop
