// The game's window and its renderer. It starts SDL and shuts it down, so it is made before
// everything else of the host and destroyed after it.
#pragma once

#include <functional>

#include "desktop/Sdl.h"
#include "engine/core/Geometry.h"

namespace desktop {

class Window {
 public:
  enum class Mode { Resizable, FullScreen };

  /// Throws a `std::runtime_error`, of one line, when there is no display. Opening takes a
  /// while, so `beforeOpening` is told first what size is going to be asked for.
  Window(Mode mode, engine::Size resizableSize,
         const std::function<void(engine::Size)>& beforeOpening = {});

  const Renderer& renderer() const { return _renderer; }
  engine::Size pixels() const;
  /// A mouse position as a pixel; on a dense screen they differ.
  engine::Point toPixel(int x, int y) const;
  int framesPerSecond() const;
  void present();

 private:
  struct Video {
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  Video _video;
  std::shared_ptr<SDL_Window> _window;
  Renderer _renderer;
};

}  // namespace desktop
