// Turns three layers of the game scene into the runway. "bg" carries the game layer, in which all
// play happens, and over that the layer of the pick-up button, with the same coordinates. The
// objects of "foreground" are spread out, to pass by faster than the rest.
#pragma once

#include <memory>
#include <string_view>

#include "engine/display/Sprite.h"
#include "engine/scene/SceneInfo.h"
#include "tumblewick/GameManager.h"

namespace tumblewick::vidadavUdirad {

class RunwayLayers {
 public:
  static constexpr std::string_view btnLayerName = "moving_ui";

  /// Sprites that are in no scene stand in until the layers are linked.
  engine::SpritePtr background = std::make_shared<engine::Sprite>();
  engine::SpritePtr foreground = std::make_shared<engine::Sprite>();
  engine::SpritePtr gameLayer = std::make_shared<engine::Sprite>();
  engine::SpritePtr movingUI = std::make_shared<engine::Sprite>();

  /// Throws a `DataError` if the manager's scene lacks a layer.
  void link(const GameManager& manager, const engine::ObjectInfo& gameArea);
  /// As laid out, one screen's width stands for the whole foreground.
  void positionForegroundElements(double foregroundSpeed, double screenWidth) const;
  /// Mirrors the background's scene objects that have "_flip" in their names.
  void flipBgs() const;

  /// Puts what is lower in the game layer in front, and `ground` under everything.
  void sortByDepth(const engine::EntityPtr& ground);
  /// Whether the last sort put the sprite in front of all others.
  bool isFrontmost(const engine::SpritePtr& sprite) const { return _frontmost.lock() == sprite; }

 private:
  std::weak_ptr<engine::Sprite> _frontmost;
};

}  // namespace tumblewick::vidadavUdirad
