// The one pointer, fed by the host with the mouse or the first touch. An event goes to the sprite
// under the pointer, then to each sprite above that one, and last to the signals here.
#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace engine {

class Stage;

class Pointer {
 public:
  /// The stage must outlast the pointer.
  Pointer(const Stage& stage, EntityPtr root);

  Signal<PointerEvent> down;
  Signal<PointerEvent> move;
  Signal<PointerEvent> up;

  bool isDown() const { return _isDown; }
  /// Of the latest event, in world coordinates.
  Point position() const { return _position; }

  /// The host's input, in the stage's pixels. A release without a press is ignored.
  void submitDown(Point pixel, PointerSource source = PointerSource::Mouse);
  void submitMove(Point pixel, PointerSource source = PointerSource::Mouse);
  void submitUp(Point pixel, PointerSource source = PointerSource::Mouse);

 private:
  using Sprites = std::vector<SpritePtr>;

  PointerEvent dispatch(Point pixel, PointerSource source, Signal<PointerEvent> Sprite::*signal);
  void hover(const Sprites& sprites, const PointerEvent& event);

  const Stage& _stage;
  EntityPtr _root;
  std::vector<std::weak_ptr<Sprite>> _hovered;
  Point _position;
  bool _isDown = false;
};

}  // namespace engine
