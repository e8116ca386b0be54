/*
 * Turns the host's pixels into pointer events for the sprites under them. `dispatch` finds the
 * sprite that is hit, brings the hover state up to date, and then tells that sprite and those
 * above it; the submit methods emit the pointer's own signal afterwards. The hovered sprites are
 * held weakly between events, so hovering keeps none alive.
 */
#include "engine/display/Pointer.h"

#include <algorithm>
#include <utility>

#include "engine/display/Stage.h"

namespace engine {
namespace {

/// The sprite and each sprite above it, the nearest first.
std::vector<SpritePtr> lineageOf(const SpritePtr& sprite) {
  std::vector<SpritePtr> lineage;
  for (auto at = sprite ? sprite->entity() : nullptr; at; at = at->parent()) {
    if (auto found = at->get<Sprite>()) lineage.push_back(std::move(found));
  }
  return lineage;
}

void tell(const std::vector<SpritePtr>& sprites, Signal<PointerEvent> Sprite::*signal,
          const PointerEvent& event) {
  for (const auto& sprite : sprites) {
    // A listener called earlier in this round may have disposed a later sprite.
    if (!sprite->isDisposed()) ((*sprite).*signal).emit(event);
  }
}

std::vector<SpritePtr> without(std::vector<SpritePtr> sprites,
                               const std::vector<SpritePtr>& others) {
  std::erase_if(sprites,
                [&](const auto& sprite) { return std::ranges::count(others, sprite) > 0; });
  return sprites;
}

}  // namespace

Pointer::Pointer(const Stage& stage, EntityPtr root) : _stage(stage), _root(std::move(root)) {}

void Pointer::submitDown(Point pixel, PointerSource source) {
  // Set before the dispatch, so that listeners already find the pointer down.
  _isDown = true;
  down.emit(dispatch(pixel, source, &Sprite::pointerDown));
}

void Pointer::submitMove(Point pixel, PointerSource source) {
  move.emit(dispatch(pixel, source, &Sprite::pointerMove));
}

void Pointer::submitUp(Point pixel, PointerSource source) {
  if (!std::exchange(_isDown, false)) return;
  const PointerEvent event = dispatch(pixel, source, &Sprite::pointerUp);
  up.emit(event);
  // A lifted finger is over nothing.
  if (source == PointerSource::Touch) hover({}, event);
}

PointerEvent Pointer::dispatch(Point pixel, PointerSource source,
                               Signal<PointerEvent> Sprite::*signal) {
  _position = _stage.toWorld(pixel);
  const auto clip = _stage.clip();
  // Beyond the stage's clip nothing is hit, yet the event is still emitted, with a null `hit`.
  const bool isOnPicture = !clip || clip->contains(pixel);
  PointerEvent event{_position, isOnPicture ? Sprite::hitTest(*_root, _position) : nullptr, source};

  // Who hears the event is settled first, because listeners may change the tree.
  const Sprites sprites = lineageOf(event.hit);
  // Hover comes first, so a sprite hears `pointerIn` before the press or move that brought the
  // pointer to it.
  hover(sprites, event);
  tell(sprites, signal, event);
  return event;
}

void Pointer::hover(const Sprites& sprites, const PointerEvent& event) {
  Sprites former;
  for (const auto& hovered : _hovered) {
    if (auto sprite = hovered.lock()) former.push_back(std::move(sprite));
  }
  // Moving from one button to another in the same panel sends `pointerOut` to the first and
  // `pointerIn` to the second; the panel is in both lists and hears neither.
  _hovered.assign(sprites.begin(), sprites.end());
  tell(without(former, sprites), &Sprite::pointerOut, event);
  tell(without(sprites, former), &Sprite::pointerIn, event);
}

}  // namespace engine
