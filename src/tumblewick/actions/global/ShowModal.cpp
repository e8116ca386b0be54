#include "tumblewick/actions/global/ShowModal.h"

#include "tumblewick/TimerCreator.h"

namespace tumblewick {

namespace {

constexpr double resumeDelaySeconds = 0.2;

/// It lies in the covered scene, so it counts only once the modal has been popped. It hangs on the
/// script's entity, since the input may be gone by then.
engine::Promise startResumeTimer(const engine::EntityPtr& home, const std::string& name) {
  const TimerPtr timer = TimerCreator::createTimer(home, name, resumeDelaySeconds);
  // A modal over the modal pauses this timer too, and may be gone before it has resumed it.
  if (const auto covered = home->findUp<engine::Scene>()) {
    timer->listen(covered->shown, [&held = *timer] { held.resume(); });
  }
  return timer->promise;
}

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
  // A scene that cannot be shown must not leave the game below it standing still.
  pushed->onFailure([](const std::string&) { TimerCreator::unpauseAll(); });

  return pushed
      ->then([home = scriptEntity(), name = scene] { return startResumeTimer(home, name); })
      .then(TimerCreator::unpauseAll);
}

}  // namespace tumblewick
