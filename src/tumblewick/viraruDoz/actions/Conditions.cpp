/*
 * Answers a script's questions about the forest run with true, false or no answer at all. Five of
 * the conditions derive from GameCondition, whose test finds the manager and hands it to holds, so
 * that holds can rely on a game being there and only has to look at one value.
 * IfViraruDozDifficultyIs and IfObstacleSelectionSuccess have a test of their own, since the first
 * needs no manager and the second also reads its input.
 */
#include "tumblewick/viraruDoz/actions/Conditions.h"

#include "tumblewick/actions/DescribeCondition.h"
#include "tumblewick/viraruDoz/ForestObstacleButton.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {

std::optional<bool> GameCondition::test(const engine::EntityPtr& /*input*/) {
  // No answer is not the same as false: with no manager there is nothing to compare, so holds is
  // not called.
  if (!ViraruDozManager::instance) return std::nullopt;
  return holds(*ViraruDozManager::instance);
}

void IfViraruDozDifficultyIs::describe(engine::Class<IfViraruDozDifficultyIs>& type) {
  describeCondition(type, "tumblewick.viraruDoz.actions.IfViraruDozDifficultyIs",
                    "if the game has that level.");
  type.property("diffLevel", &IfViraruDozDifficultyIs::diffLevel, "The level.");
}

std::optional<bool> IfViraruDozDifficultyIs::test(const engine::EntityPtr& /*input*/) {
  // The level is static, so it can be read without an instance, and the answer is true or false
  // but never empty.
  return ViraruDozManager::difficulty == diffLevel;
}

void IfGamePhaseIs::describe(engine::Class<IfGamePhaseIs>& type) {
  describeCondition(type, "tumblewick.viraruDoz.actions.IfGamePhaseIs",
                    "if the game is in that phase.");
  type.property("phase", &IfGamePhaseIs::phase, "The phase.");
}

bool IfGamePhaseIs::holds(const ViraruDozManager& game) {
  return game.get_gamePhase() == phase;
}

void IfIsForOrvane::describe(engine::Class<IfIsForOrvane>& type) {
  describeCondition(type, "tumblewick.viraruDoz.actions.IfIsForOrvane", "in the Orvane edition.");
}

bool IfIsForOrvane::holds(const ViraruDozManager& game) {
  return game.isForOrvane;
}

void IfIsSequencePerfect::describe(engine::Class<IfIsSequencePerfect>& type) {
  describeCondition(type, "tumblewick.viraruDoz.actions.IfIsSequencePerfect",
                    "if no pick has been wrong.", "isPerfect");
}

bool IfIsSequencePerfect::holds(const ViraruDozManager& game) {
  return game.get_isPerfectSequence();
}

void IfLastPressedButtonIs::describe(engine::Class<IfLastPressedButtonIs>& type) {
  describeCondition(type, "tumblewick.viraruDoz.actions.IfLastPressedButtonIs",
                    "if SaveLastPressedButton has kept that button.");
  type.property("noButton", &IfLastPressedButtonIs::noButton,
                "Its obstacle's number; 0 before any.");
}

bool IfLastPressedButtonIs::holds(const ViraruDozManager& game) {
  // A noButton of 0 therefore asks whether no button has been kept yet.
  return game.get_lastPressedButton() == noButton;
}

void IfNbObstaclesLeftIs::describe(engine::Class<IfNbObstaclesLeftIs>& type) {
  describeCondition(type, "tumblewick.viraruDoz.actions.IfNbObstaclesLeftIs",
                    "if so many obstacles are still to be found.");
  type.property("nbObstaclesLeft", &IfNbObstaclesLeftIs::nbObstaclesLeft, "How many.");
}

bool IfNbObstaclesLeftIs::holds(const ViraruDozManager& game) {
  return game.get_nbObstaclesLeft() == nbObstaclesLeft;
}

void IfObstacleSelectionSuccess::describe(engine::Class<IfObstacleSelectionSuccess>& type) {
  describeCondition(type, "tumblewick.viraruDoz.actions.IfObstacleSelectionSuccess",
                    "if its input is the button of the obstacle at hand.", "isSuccess");
}

std::optional<bool> IfObstacleSelectionSuccess::test(const engine::EntityPtr& input) {
  const auto& game = ViraruDozManager::instance;
  // The input entity must exist; what may be missing is the button on it, which gives no answer
  // below.
  const auto button = input->get<ForestObstacleButton>();
  if (!button || !game || !game->get_visibleObstacle()) return std::nullopt;
  // Numbers are compared, not objects: with obstacle 3 at hand, a button numbered 3 gives true and
  // one numbered 4 gives false.
  return button->obstacleNo == game->get_visibleObstacle()->obstacleNo;
}

}  // namespace tumblewick::viraruDoz
