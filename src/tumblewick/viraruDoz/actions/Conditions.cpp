#include "tumblewick/viraruDoz/actions/Conditions.h"

#include "tumblewick/viraruDoz/ForestObstacleButton.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {

std::optional<bool> GameCondition::test(const engine::EntityPtr& /*input*/) {
  if (!ViraruDozManager::instance) return std::nullopt;
  return holds(*ViraruDozManager::instance);
}

void IfViraruDozDifficultyIs::describe(engine::Class<IfViraruDozDifficultyIs>& type) {
  type.path("tumblewick.viraruDoz.actions.IfViraruDozDifficultyIs",
            "Runs its sub-actions if the game has that level.")
      .extends<engine::ActionGroup>();
  type.property("diffLevel", &IfViraruDozDifficultyIs::diffLevel, "The level.");
  type.property("isTrue", &IfViraruDozDifficultyIs::isTrue, "False turns the test round.");
}

std::optional<bool> IfViraruDozDifficultyIs::test(const engine::EntityPtr& /*input*/) {
  return ViraruDozManager::difficulty == diffLevel;
}

void IfGamePhaseIs::describe(engine::Class<IfGamePhaseIs>& type) {
  type.path("tumblewick.viraruDoz.actions.IfGamePhaseIs",
            "Runs its sub-actions if the game is in that phase.")
      .extends<engine::ActionGroup>();
  type.property("phase", &IfGamePhaseIs::phase, "The phase.");
  type.property("isTrue", &IfGamePhaseIs::isTrue, "False turns the test round.");
}

bool IfGamePhaseIs::holds(const ViraruDozManager& game) {
  return game.get_gamePhase() == phase;
}

void IfIsForOrvane::describe(engine::Class<IfIsForOrvane>& type) {
  type.path("tumblewick.viraruDoz.actions.IfIsForOrvane",
            "Runs its sub-actions in the Orvane edition.")
      .extends<engine::ActionGroup>();
  type.property("isTrue", &IfIsForOrvane::isTrue, "False turns the test round.");
}

bool IfIsForOrvane::holds(const ViraruDozManager& game) {
  return game.isForOrvane;
}

void IfIsSequencePerfect::describe(engine::Class<IfIsSequencePerfect>& type) {
  type.path("tumblewick.viraruDoz.actions.IfIsSequencePerfect",
            "Runs its sub-actions if no pick has been wrong.")
      .extends<engine::ActionGroup>();
  type.property("isPerfect", &IfIsSequencePerfect::isTrue, "False turns the test round.");
}

bool IfIsSequencePerfect::holds(const ViraruDozManager& game) {
  return game.get_isPerfectSequence();
}

void IfLastPressedButtonIs::describe(engine::Class<IfLastPressedButtonIs>& type) {
  type.path("tumblewick.viraruDoz.actions.IfLastPressedButtonIs",
            "Runs its sub-actions if SaveLastPressedButton has kept that button.")
      .extends<engine::ActionGroup>();
  type.property("noButton", &IfLastPressedButtonIs::noButton,
                "Its obstacle's number; 0 before any.");
  type.property("isTrue", &IfLastPressedButtonIs::isTrue, "False turns the test round.");
}

bool IfLastPressedButtonIs::holds(const ViraruDozManager& game) {
  return game.get_lastPressedButton() == noButton;
}

void IfNbObstaclesLeftIs::describe(engine::Class<IfNbObstaclesLeftIs>& type) {
  type.path("tumblewick.viraruDoz.actions.IfNbObstaclesLeftIs",
            "Runs its sub-actions if so many obstacles are still to be found.")
      .extends<engine::ActionGroup>();
  type.property("nbObstaclesLeft", &IfNbObstaclesLeftIs::nbObstaclesLeft, "How many.");
  type.property("isTrue", &IfNbObstaclesLeftIs::isTrue, "False turns the test round.");
}

bool IfNbObstaclesLeftIs::holds(const ViraruDozManager& game) {
  return game.get_nbObstaclesLeft() == nbObstaclesLeft;
}

void IfObstacleSelectionSuccess::describe(engine::Class<IfObstacleSelectionSuccess>& type) {
  type.path("tumblewick.viraruDoz.actions.IfObstacleSelectionSuccess",
            "Runs its sub-actions if its input is the button of the obstacle at hand.")
      .extends<engine::ActionGroup>();
  type.property("isSuccess", &IfObstacleSelectionSuccess::isTrue, "False asks for another button.");
}

std::optional<bool> IfObstacleSelectionSuccess::test(const engine::EntityPtr& input) {
  const auto& game = ViraruDozManager::instance;
  const auto button = input->get<ForestObstacleButton>();
  if (!button || !game || !game->get_visibleObstacle()) return std::nullopt;
  return button->obstacleNo == game->get_visibleObstacle()->obstacleNo;
}

}  // namespace tumblewick::viraruDoz
