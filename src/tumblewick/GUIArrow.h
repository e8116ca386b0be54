// An on-screen arrow button. When it starts it registers with the active game's `GUIManager`, which
// may place it. It removes itself if that refuses its direction, or if it is made for another kind
// of device. In a game without such a manager it is an ordinary object.
#pragma once

#include <string>

#include "tumblewick/ArrowInput.h"
#include "tumblewick/GameObject.h"

namespace tumblewick {

class GUIArrow : public GameObject {
 public:
  static void describe(engine::Class<GUIArrow>& type);

  bool isMobileKey = true;
  ArrowInput arrowDirection = ArrowInput::Up;
  std::string onPressedRightInput;

  /// The game calls this when the arrow was the right answer.
  virtual void pressedRightInput() { emitMessage(onPressedRightInput); }

 protected:
  void onStart() override;
};

}  // namespace tumblewick
