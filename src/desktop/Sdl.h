// Owning handles for SDL's objects, so that no other header needs SDL's own.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace desktop {

/// Something that SDL could not do: "<what>: <SDL's reason>".
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& what);
};

struct FreeSurface {
  void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

using Renderer = std::shared_ptr<SDL_Renderer>;

/// A renderer without a window, which can draw only into textures.
Renderer makeSoftwareRenderer();

/// A texture keeps its renderer alive, since SDL frees the one with the other.
struct DestroyTexture {
  Renderer renderer;
  void operator()(SDL_Texture* texture) const;
};
using TextureHandle = std::unique_ptr<SDL_Texture, DestroyTexture>;

enum class TextureUse { Picture, Target };
enum class Opacity { Opaque, Translucent };

/// Its texels are 0xAARRGGBB, filtered when scaled. Throws an `SdlError`.
TextureHandle makeTexture(const Renderer& renderer, int width, int height, TextureUse use,
                          Opacity opacity);

}  // namespace desktop
