// Starts the title's loading bar. Host variables that are copied later no longer choose the game.
#pragma once

#include "engine/scene/Action.h"

namespace tumblewick {

class InitMenuLoadingBar : public engine::Action {
 public:
  static void describe(engine::Class<InitMenuLoadingBar>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
