/*
 * Lets a script drive the forest run through its manager. Each action looks up the game being
 * played when it runs, and keeps no hold on it afterwards. Phase changes and events go to the
 * manager itself, a new speed goes to its scroll manager, and the outcome of a pick goes to the
 * obstacle at hand.
 */
#include "tumblewick/viraruDoz/actions/CourseActions.h"

#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {

void ChangeScrollSpeed::describe(engine::Class<ChangeScrollSpeed>& type) {
  type.path("tumblewick.viraruDoz.actions.ChangeScrollSpeed",
            "Changes the road's speed, and does not wait for it.")
      .extends<engine::Action>();
  type.property("speed", &ChangeScrollSpeed::speed,
                "Pixels per second; less than 0 runs backward.");
  type.property("isAnimated", &ChangeScrollSpeed::isAnimated, "False changes it at once.");
  type.property("dureeAnimation", &ChangeScrollSpeed::dureeAnimation,
                "Seconds that the change takes.");
  // The script's own easing has no effect, because onRun uses QuadIn for each change.
  type.ignored("easing");
}

void ChangeScrollSpeed::onRun(const engine::EntityPtr& /*input*/) {
  const auto game = ViraruDozManager::playing();
  if (!game) return;
  // isAnimated outranks the duration: with isAnimated false, a dureeAnimation of 2 still gives 0
  // seconds.
  const double seconds = isAnimated ? dureeAnimation : 0;
  game->get_scrollManager()->speed.animateTo(speed, seconds, engine::Ease::QuadIn);
}

void MoveToCreationPhase::describe(engine::Class<MoveToCreationPhase>& type) {
  type.path("tumblewick.viraruDoz.actions.MoveToCreationPhase",
            "Begins Rollo's run, through an iris.")
      .extends<engine::Action>();
}

void MoveToCreationPhase::onRun(const engine::EntityPtr& /*input*/) {
  if (const auto game = ViraruDozManager::playing()) game->moveToCreationPhase();
}

void MoveToRacingPhase::describe(engine::Class<MoveToRacingPhase>& type) {
  type.path("tumblewick.viraruDoz.actions.MoveToRacingPhase", "Begins the race, through an iris.")
      .extends<engine::Action>();
}

void MoveToRacingPhase::onRun(const engine::EntityPtr& /*input*/) {
  if (const auto game = ViraruDozManager::playing()) game->moveToRacingPhase();
}

void ShowObstacleObject::describe(engine::Class<ShowObstacleObject>& type) {
  type.path("tumblewick.viraruDoz.actions.ShowObstacleObject",
            "Marks the obstacle at hand as answered, and runs its sub-actions on it.")
      .extends<engine::ActionGroup>();
  type.property("wasCorrectAnswer", &ShowObstacleObject::wasCorrectAnswer,
                "True shows the obstacle, and false leaves its place empty.");
}

engine::Completion ShowObstacleObject::onRunAsync(const engine::EntityPtr& /*input*/) {
  const auto game = ViraruDozManager::playing();
  const auto obstacle = game ? game->get_visibleObstacle() : nullptr;
  // With no obstacle to mark, the sub-actions are skipped too, as they would have no entity to
  // work on.
  if (!obstacle || obstacle->isDisposed()) return {};
  // Marking comes first, so that the sub-actions find the obstacle already shown or left empty.
  obstacle->showObject(wasCorrectAnswer);
  // The sub-actions get the obstacle's entity as their input, not the input that this action was
  // given.
  return runSubActions(obstacle->entity());
}

void TriggerViraruDozEvent::describe(engine::Class<TriggerViraruDozEvent>& type) {
  type.path("tumblewick.viraruDoz.actions.TriggerViraruDozEvent",
            "Tells the manager of an event, such as the outcome of a pick.")
      .extends<engine::Action>();
  type.property("event", &TriggerViraruDozEvent::event, "The event.");
}

void TriggerViraruDozEvent::onRun(const engine::EntityPtr& /*input*/) {
  if (const auto game = ViraruDozManager::playing()) game->viraruDozEventSignal.emit(event);
}

}  // namespace tumblewick::viraruDoz
