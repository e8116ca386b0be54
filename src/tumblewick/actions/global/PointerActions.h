// Actions about how the child points: with what, and at which objects.
#pragma once

#include "engine/scene/Action.h"

namespace tumblewick {

class IfIsRunningOnMobile : public engine::Condition {
 public:
  static void describe(engine::Class<IfIsRunningOnMobile>& type);

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

class EnablePointer : public engine::Action {
 public:
  static void describe(engine::Class<EnablePointer>& type);

  bool doEnable = true;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
