// What a script does with the arrows. Giving the game an input and drawing an arrow pressed are
// separate actions. In a game without on-screen arrows they all do nothing.
#pragma once

#include "engine/scene/Action.h"
#include "tumblewick/ArrowInput.h"

namespace tumblewick {

class ArrowKeyDown : public engine::Action {
 public:
  static void describe(engine::Class<ArrowKeyDown>& type);

  ArrowInput key = ArrowInput::Up;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class GUIManagerPressedKey : public engine::Action {
 public:
  static void describe(engine::Class<GUIManagerPressedKey>& type);

  ArrowInput direction = ArrowInput::Up;
  bool isPressed = true;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class ShowHideGUIArrows : public engine::Action {
 public:
  static void describe(engine::Class<ShowHideGUIArrows>& type);

  bool doShow = false;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
