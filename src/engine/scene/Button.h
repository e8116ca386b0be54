// A widget that answers the finger: it sinks while it is pressed, and shows those of the states
// "up", "hover" and "down" that its sprite has. Sinking leaves the sprite's position alone, so a
// button may be moved or animated while it is pressed.
#pragma once

#include "engine/scene/Widget.h"

namespace engine {

class Button : public Widget {
 public:
  static void describe(Class<Button>& type);

  double pressDistance = 10;

 protected:
  void onStart() override;
  void updateLook() override;
};

}  // namespace engine
