#include "tumblewick/actions/global/PointerActions.h"

#include "engine/display/Sprite.h"
#include "tumblewick/Device.h"

namespace tumblewick {

void IfIsRunningOnMobile::describe(engine::Class<IfIsRunningOnMobile>& type) {
  type.path("tumblewick.actions.global.IfIsRunningOnMobile",
            "Runs its sub-actions on a touch device, which every device counts as.")
      .extends<engine::ActionGroup>();
  type.property("isTrue", &IfIsRunningOnMobile::isTrue, "False turns the test round.");
}

std::optional<bool> IfIsRunningOnMobile::test(const engine::EntityPtr& /*input*/) {
  return isMobile;
}

void EnablePointer::describe(engine::Class<EnablePointer>& type) {
  type.path("tumblewick.actions.global.EnablePointer",
            "Lets the input, and all below it, take the pointer or not.")
      .extends<engine::Action>();
  type.property("doEnable", &EnablePointer::doEnable, "False makes the pointer pass through.");
}

void EnablePointer::onRun(const engine::EntityPtr& input) {
  if (const auto sprite = input->get<engine::Sprite>()) sprite->pointerEnabled = doEnable;
}

}  // namespace tumblewick
