// A piece of the user interface: a scene object that turns its sprite's pointer events into
// messages, and may dock to the edges of the visible area.
//
// A click is a press on the widget and the next release, anywhere: small fingers slide. A press is
// forgotten if the widget's scene is covered or left before the release.
#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class DockX { None, Left, Right };
constexpr auto namesOf(DockX) {
  return names("None", "Left", "Right");
}

enum class DockY { None, Top, Bottom };
constexpr auto namesOf(DockY) {
  return names("None", "Top", "Bottom");
}

class Widget : public SceneObject {
 public:
  static void describe(Class<Widget>& type);

  bool pointerEnabled = true;
  std::string onPointerDown;
  std::string onPointerUp;
  std::string onPointerIn;
  std::string onPointerOut;
  std::string onClick;
  DockX dockX = DockX::None;
  DockY dockY = DockY::None;

  bool isPressed() const { return _isPressed; }
  bool isHovered() const { return _isHovered; }

 protected:
  void onStart() override;
  /// Runs when `isPressed` or `isHovered` has changed, before the message about it is sent.
  virtual void updateLook() {}

 private:
  void listenToPointer(Sprite& sprite);
  void setPressed(bool pressed);
  void setHovered(bool hovered);
  void release();
  void dock();

  bool _isPressed = false;
  bool _isHovered = false;
  Point _docking;  ///< How far docking has moved the sprite.
};

}  // namespace engine
