/*
 * Feeds made-up SDL events to Input and records what the engine's pointer reports. Mouse and
 * fingers share one pointer, and whoever presses first holds it until it lets go or the window
 * loses focus.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "desktop/Input.h"
#include "desktop/Window.h"
#include "drive/Driver.h"
#include "engine/display/Pointer.h"

namespace desktop {
namespace {

SDL_Event mouse(Uint32 type, int x, Uint8 button = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .button = button, .x = x}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float share) {
  return {.tfinger = {.type = type, .fingerId = id, .x = share}};
}

SDL_Event windowEvent(Uint8 what) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

TEST(InputTest, TheFirstToPressHasThePointerUntilItLetsGoOrTheWindowLosesIt) {
  // SDL reads these variables when the window is set up, so they have to come first.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  const Window window(Window::Mode::Resizable, {1024, 768});
  drive::Driver driver;
  Input input(window, driver.system());
  std::vector<std::string> heard;
  const auto note = [&](const char* what) {
    return [&heard, what](const engine::PointerEvent& event) {
      heard.push_back(fmt::format("{} {}", what, event.position.x));
    };
  };
  driver.system().pointer().down.connect(note("down"));
  driver.system().pointer().up.connect(note("up"));

  for (const SDL_Event& event : {
           mouse(SDL_MOUSEBUTTONDOWN, 5, SDL_BUTTON_RIGHT),
           finger(SDL_FINGERDOWN, 1, 0.5),
           finger(SDL_FINGERDOWN, 2, 0.75),
           mouse(SDL_MOUSEBUTTONDOWN, 10),
           finger(SDL_FINGERUP, 2, 0.75),
           mouse(SDL_MOUSEBUTTONUP, 10),
           finger(SDL_FINGERUP, 1, 0.25),
           mouse(SDL_MOUSEBUTTONDOWN, 20),
           windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
           mouse(SDL_MOUSEBUTTONUP, 30),
       }) {
    input.handle(event);
  }
  // Fingers give shares of the 1024 wide window, so 0.5 is 512 and 0.25 is 256. The right button,
  // the second finger and the mouse are ignored while another press counts or none may start.
  // Losing focus releases the mouse at its last place, 20, and its real release at 30 then adds
  // nothing.
  EXPECT_THAT(heard, testing::ElementsAre("down 512", "up 256", "down 20", "up 20"));
}

}  // namespace
}  // namespace desktop
