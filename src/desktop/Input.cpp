/*
 * Sorts SDL events into key presses, pointer actions and window state. Mouse and finger events are
 * turned into pixels of the window and then go through the same press, move and release, which let
 * one presser at a time hold the engine's pointer. Quitting and minimising are only kept as flags
 * to be asked for.
 */
#include "desktop/Input.h"

#include <SDL.h>

#include "desktop/Window.h"
#include "engine/display/Keyboard.h"
#include "engine/display/Pointer.h"

namespace desktop {

using engine::Point;

void Input::handle(const SDL_Event& event) {
  constexpr Presser mouse;
  switch (event.type) {
    case SDL_QUIT:
      _wantsToQuit = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        const Point pixel = _window.toPixel(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? press(mouse, pixel) : release(mouse, pixel);
      }
      break;
    case SDL_MOUSEMOTION:
      move(mouse, _window.toPixel(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event);
      break;
    case SDL_WINDOWEVENT:
      handleWindow(event);
      break;
    default:
      break;
  }
}

void Input::handleKey(const SDL_Event& event) {
  const SDL_Keysym& key = event.key.keysym;
  if (event.type == SDL_KEYUP) {
    _system.keyboard().submitUp(key.sym);
  } else if (key.sym == SDLK_ESCAPE || (key.sym == SDLK_q && (key.mod & KMOD_CTRL) != 0)) {
    _wantsToQuit = true;
  } else {
    _system.keyboard().submitDown(key.sym);
  }
}

void Input::handleFinger(const SDL_Event& event) {
  // A touchpad's fingers are not on the picture.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  const Presser finger{engine::PointerSource::Touch, event.tfinger.fingerId};
  const engine::Size all = _window.pixels();
  // SDL gives a finger's place as a fraction of the window, so 0.5 across 800 pixels is pixel 400.
  const Point pixel{event.tfinger.x * all.width, event.tfinger.y * all.height};
  if (event.type == SDL_FINGERDOWN) {
    press(finger, pixel);
  } else if (event.type == SDL_FINGERUP) {
    release(finger, pixel);
  } else if (_holder) {
    // A finger that moves while nobody holds the pointer, such as a second one left down after the
    // first was lifted, is dropped. The mouse may move without holding it.
    move(finger, pixel);
  }
}

void Input::handleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      letGo();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      letGo();
      _isMinimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      _isMinimised = false;
      break;
    default:
      break;
  }
}

void Input::press(Presser presser, Point pixel) {
  if (_holder == presser) letGo();  // Its release was lost.
  if (_holder) return;
  _holder = presser;
  // Kept for letGo, which has no event to take a place from.
  _pixel = pixel;
  _system.pointer().submitDown(pixel, presser.source);
}

void Input::move(Presser presser, Point pixel) {
  if (_holder && _holder != presser) return;
  _pixel = pixel;
  _system.pointer().submitMove(pixel, presser.source);
}

void Input::release(Presser presser, Point pixel) {
  // After letGo the holder is empty, so the real release, if it still comes, is dropped and the
  // engine does not get a second one.
  if (_holder != presser) return;
  _holder.reset();
  _system.pointer().submitUp(pixel, presser.source);
}

// The real release will go to another window, and whatever is held would stay held for good.
void Input::letGo() {
  if (_holder) release(*_holder, _pixel);
}

}  // namespace desktop
