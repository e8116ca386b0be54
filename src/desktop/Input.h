// Turns SDL's events into the engine's input. The left mouse button and the first finger are one
// pointer: whichever presses first has it until it lets go.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/System.h"
#include "engine/display/Sprite.h"

union SDL_Event;

namespace desktop {

class Window;

class Input {
 public:
  /// Both must outlast it.
  Input(const Window& window, engine::System& system) : _window(window), _system(system) {}

  void handle(const SDL_Event& event);

  bool wantsToQuit() const { return _wantsToQuit; }
  bool isMinimised() const { return _isMinimised; }

 private:
  /// The mouse, or one finger.
  struct Presser {
    engine::PointerSource source = engine::PointerSource::Mouse;
    std::int64_t finger = 0;

    friend bool operator==(const Presser&, const Presser&) = default;
  };

  void handleKey(const SDL_Event& event);
  void handleFinger(const SDL_Event& event);
  void handleWindow(const SDL_Event& event);
  void press(Presser presser, engine::Point pixel);
  void move(Presser presser, engine::Point pixel);
  void release(Presser presser, engine::Point pixel);
  void letGo();

  const Window& _window;
  engine::System& _system;
  std::optional<Presser> _holder;
  engine::Point _pixel;
  bool _wantsToQuit = false;
  bool _isMinimised = false;
};

}  // namespace desktop
