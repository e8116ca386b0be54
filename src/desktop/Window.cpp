#include "desktop/Window.h"

#include <SDL.h>

namespace desktop {
namespace {

constexpr const char* title = "Wheelo Rally Arcade";
constexpr int usualFramesPerSecond = 60;
constexpr int smallestWidth = 320;
constexpr int smallestHeight = 240;

bool isSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

Window::Video::Video() {
  // Left to itself SDL falls back to a driver that shows nothing. Wayland's library prints an error
  // of its own when it is tried outside a login.
  if (!isSet("SDL_VIDEODRIVER")) {
    const char* visible = isSet("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, visible, SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_APP_NAME, title);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("no display");
  SDL_StopTextInput();
  // Without a depth buffer, Mesa's software OpenGL skips what an opaque picture goes on to cover.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Window::Video::~Video() {
  SDL_Quit();
}

Window::Window(Mode mode, engine::Size resizableSize,
               const std::function<void(engine::Size)>& beforeOpening) {
  SDL_Rect area{0, 0, static_cast<int>(resizableSize.width),
                static_cast<int>(resizableSize.height)};
  // With no window manager, full screen leaves a window at the size that it was made with.
  if (mode == Mode::FullScreen) SDL_GetDisplayBounds(0, &area);
  if (beforeOpening) beforeOpening({static_cast<double>(area.w), static_cast<double>(area.h)});

  const Uint32 flags =
      SDL_WINDOW_ALLOW_HIGHDPI |
      (mode == Mode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
  const auto create = [&](Uint32 more) {
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h,
                            flags | more);
  };

  // Asking for OpenGL at once spares the renderer from making the window a second time.
  SDL_Window* window = create(SDL_WINDOW_OPENGL);
  if (window == nullptr) window = create(0);
  if (window == nullptr) throw SdlError("cannot open a window");
  _window.reset(window, SDL_DestroyWindow);
  if (mode == Mode::Resizable) SDL_SetWindowMinimumSize(window, smallestWidth, smallestHeight);

  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (renderer == nullptr) throw SdlError("cannot draw in the window");
  _renderer.reset(renderer, SDL_DestroyRenderer);
}

engine::Size Window::pixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

engine::Point Window::toPixel(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(_window.get(), &width, &height);
  const engine::Size all = pixels();
  return {x * all.width / width, y * all.height / height};
}

int Window::framesPerSecond() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : usualFramesPerSecond;
}

void Window::present() {
  SDL_RenderPresent(_renderer.get());
}

}  // namespace desktop
