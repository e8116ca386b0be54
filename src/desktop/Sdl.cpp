/*
 * Makes a renderer that needs no window and textures for any renderer, tying their lifetimes
 * together: a texture goes before its renderer, and the renderer before the surface beneath it. A
 * failed creation becomes an exception.
 */
#include "desktop/Sdl.h"

#include <SDL.h>

namespace desktop {

SdlError::SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}

void FreeSurface::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

void DestroyTexture::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

Renderer makeSoftwareRenderer() {
  // The renderer draws on this surface without owning it. The deleter's copy of the pointer keeps
  // the surface until SDL_DestroyRenderer has run, however long the renderer is shared.
  const std::shared_ptr<SDL_Surface> unusedScreen =
      Surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 0, SDL_PIXELFORMAT_RGB888));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(unusedScreen.get());
  if (renderer == nullptr) throw SdlError("cannot make a renderer");
  return {renderer, [unusedScreen](SDL_Renderer* ended) { SDL_DestroyRenderer(ended); }};
}

TextureHandle makeTexture(const Renderer& renderer, int width, int height, TextureUse use,
                          Opacity opacity) {
  const auto format =
      opacity == Opacity::Opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  const auto access =
      use == TextureUse::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
  TextureHandle texture(SDL_CreateTexture(renderer.get(), format, access, width, height),
                        {renderer});
  if (!texture) throw SdlError("cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace desktop
