/*
 * Holds a condition that answers with the constant `isMobile` from `Device.h`, and an action that
 * sets a flag on the input's sprite. Neither keeps any state of its own.
 */
#include "tumblewick/actions/global/PointerActions.h"

#include "engine/display/Sprite.h"
#include "tumblewick/Device.h"
#include "tumblewick/actions/DescribeCondition.h"

namespace tumblewick {

void IfIsRunningOnMobile::describe(engine::Class<IfIsRunningOnMobile>& type) {
  describeCondition(type, "tumblewick.actions.global.IfIsRunningOnMobile",
                    "on a touch device, which every device counts as.");
}

std::optional<bool> IfIsRunningOnMobile::test(const engine::EntityPtr& /*input*/) {
  // The input is not looked at, and there is always an answer, so `isTrue` alone decides whether
  // the sub-actions run.
  return isMobile;
}

void EnablePointer::describe(engine::Class<EnablePointer>& type) {
  type.path("tumblewick.actions.global.EnablePointer",
            "Lets the input, and all below it, take the pointer or not.")
      .extends<engine::Action>();
  type.property("doEnable", &EnablePointer::doEnable, "False makes the pointer pass through.");
}

void EnablePointer::onRun(const engine::EntityPtr& input) {
  // Only the input's own sprite is written to; an input without one is left as it is.
  if (const auto sprite = input->get<engine::Sprite>()) sprite->pointerEnabled = doEnable;
}

}  // namespace tumblewick
