// Draws part of a texture through any affine transform, in the way that is right for the renderer.
#pragma once

#include "desktop/Picture.h"

namespace desktop {

struct Quad {
  const Texels& texels;
  engine::Rect source;          ///< In texels.
  engine::Transform transform;  ///< From texels to the stage's pixels.
  engine::Paint paint;
};

/// On a renderer that filters its triangles. Exact, except that a backdrop at its own size lies on
/// the nearest whole pixels, where it is sharper and needs no filtering.
void drawAccelerated(SDL_Renderer* renderer, const Quad& quad);

/// To the nearest pixel, on the software renderer: that one does not filter triangles, and turns
/// upright mirrored ones the wrong way.
void drawAsCopy(SDL_Renderer* renderer, const Quad& quad, const engine::Rect& clip);

/// Whether the transform keeps the axes as they are, mirrored or not.
bool isUpright(const engine::Transform& transform);

/// The rectangle with each edge moved to the nearest pixel, so that neighbours stay neighbours.
engine::Rect snapped(const engine::Rect& rect);

}  // namespace desktop
