// Pushes a scene and holds the named timers until a moment after it has closed; only then does the
// action complete. If the scene cannot be shown, the timers go on at once, and the action fails.
#pragma once

#include "ez/scene/PushScene.h"

namespace tumblewick {

class ShowModal : public ez::PushScene {
 public:
  static void describe(engine::Class<ShowModal>& type);

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
