#include "tumblewick/actions/global/ShowModal.h"

#include "tumblewick/TimerCreator.h"

namespace tumblewick {

namespace {

constexpr double resumeDelaySeconds = 0.2;

}  // namespace

void ShowModal::describe(engine::Class<ShowModal>& type) {
  type.path("tumblewick.actions.global.ShowModal",
            "Shows a scene over this one, with the named timers held, and waits until it closes.")
      .extends<ez::PushScene>();
}

engine::Completion ShowModal::onRunAsync(const engine::EntityPtr& input) {
  const auto pushed = PushScene::onRunAsync(input);
  if (!pushed) return {};
  TimerCreator::pauseAll();

  // The input lies in the covered scene, so its timer counts only once the modal has been popped.
  return pushed
      ->then([input, name = scene] {
        return TimerCreator::createTimer(input, name, resumeDelaySeconds)->promise;
      })
      .then(TimerCreator::unpauseAll);
}

}  // namespace tumblewick
