// Holds and releases every named timer. Delays and tweens are not among them.
#pragma once

#include "engine/scene/Action.h"

namespace tumblewick {

class PauseAllTimers : public engine::Action {
 public:
  static void describe(engine::Class<PauseAllTimers>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class UnpauseAllTimers : public engine::Action {
 public:
  static void describe(engine::Class<UnpauseAllTimers>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
