/*
 * Passes a script's wishes on to the race through the manager's static instance, and answers its
 * questions about level and mode. EnableTopButtons is the exception, since it works on the entity
 * that it is given. Before the first race the actions that need a manager do nothing.
 */
#include "tumblewick/ziruraDada/actions/RaceActions.h"

#include "tumblewick/actions/DescribeCondition.h"
#include "tumblewick/ziruraDada/RNRaceGUIManager.h"
#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

namespace tumblewick::ziruraDada {

void TriggerRaceEvent::describe(engine::Class<TriggerRaceEvent>& type) {
  type.path("tumblewick.ziruraDada.actions.TriggerRaceEvent", "Sends an event to the race.")
      .extends<engine::Action>();
  type.property("event", &TriggerRaceEvent::event, "Go starts the road, and Stop halts it.");
}

void TriggerRaceEvent::onRun(const engine::EntityPtr& /*input*/) {
  // The local copy of the pointer keeps the manager alive until all listeners have run, even if
  // one of them replaces the instance. The infos are empty, so the manager ignores an
  // ObstacleReached sent from here.
  if (const auto race = ZiruraDadaManager::instance) race->raceEventsSignal.emit(event, {});
}

void SendTutorialTracks::describe(engine::Class<SendTutorialTracks>& type) {
  type.path("tumblewick.ziruraDada.actions.SendTutorialTracks",
            "Has the road go on with the next part of the tutorial.")
      .extends<engine::Action>();
}

void SendTutorialTracks::onRun(const engine::EntityPtr& /*input*/) {
  if (const auto race = ZiruraDadaManager::instance) race->sendTutorialTracks();
}

void EnableTopButtons::describe(engine::Class<EnableTopButtons>& type) {
  type.path("tumblewick.ziruraDada.actions.EnableTopButtons",
            "Has its input, the RNRaceGUIManager, switch help and quit on or off.")
      .extends<engine::Action>();
  type.property("doEnable", &EnableTopButtons::doEnable, "False dims them.");
}

void EnableTopButtons::onRun(const engine::EntityPtr& input) {
  // An input without an RNRaceGUIManager is passed over silently.
  const auto gui = input->get<RNRaceGUIManager>();
  if (!gui) return;
  if (doEnable) {
    gui->enableTopButtons();
  } else {
    gui->disableTopButtons();
  }
}

void IfDifficultyLevelIs::describe(engine::Class<IfDifficultyLevelIs>& type) {
  describeCondition(type, "tumblewick.ziruraDada.actions.IfDifficultyLevelIs",
                    "if the race, or the last one, has that level.");
  type.property("difficulty", &IfDifficultyLevelIs::difficulty, "The level.");
}

std::optional<bool> IfDifficultyLevelIs::test(const engine::EntityPtr& /*input*/) {
  // An empty optional equals no level, so before the first race the answer is false and not, as in
  // IfIsRaceMode, none.
  return ZiruraDadaManager::difficulty == difficulty;
}

void IfIsRaceMode::describe(engine::Class<IfIsRaceMode>& type) {
  describeCondition(type, "tumblewick.ziruraDada.actions.IfIsRaceMode",
                    "if there is a race, in that mode.");
  type.property("mode", &IfIsRaceMode::mode, "The mode; every race's is Game.");
}

std::optional<bool> IfIsRaceMode::test(const engine::EntityPtr& /*input*/) {
  // Without a race there is no answer, so neither the condition nor its opposite holds.
  if (!ZiruraDadaManager::instance) return std::nullopt;
  return ZiruraDadaManager::get_activeRaceMode() == mode;
}

}  // namespace tumblewick::ziruraDada
