/*
 * Hands the shell what it needs to run this game: its identifier, a function that registers its
 * classes, access to its manager and a function that clears its statics. Nothing is registered or
 * cleared by gameModule itself; the functions are only passed on.
 */
#include "tumblewick/viraruDoz/Module.h"

#include "tumblewick/viraruDoz/ForestObstacleButton.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"
#include "tumblewick/viraruDoz/actions/ButtonActions.h"
#include "tumblewick/viraruDoz/actions/Conditions.h"
#include "tumblewick/viraruDoz/actions/CourseActions.h"

namespace tumblewick::viraruDoz {
namespace {

// A new component, action or condition of this game has to be added to one of these lists to be
// registered from here.
void registerClasses(engine::ClassRegistry& registry) {
  registry.add<ViraruDozManager, ForestWheelo, ForestObstacle, ForestFinishLine>();
  registry.add<ObstaclesButtonManager, ForestObstacleButton>();
  registry.add<ChangeScrollSpeed, MoveToCreationPhase, MoveToRacingPhase, ShowObstacleObject,
               TriggerViraruDozEvent>();
  registry.add<ShowButtons, RemoveDisplayedButton, SaveLastPressedButton, SaveSelectionToHistory,
               ClearSelectionHistory>();
  registry.add<IfViraruDozDifficultyIs, IfGamePhaseIs, IfIsForOrvane, IfIsSequencePerfect,
               IfLastPressedButtonIs, IfNbObstaclesLeftIs, IfObstacleSelectionSuccess>();
}

// Static members outlast the objects of a scene, so without this a later run would find the former
// managers and difficulty.
void resetStatics() {
  ViraruDozManager::instance.reset();
  ViraruDozManager::difficulty.reset();
  ObstaclesButtonManager::instance.reset();
}

}  // namespace

GameModule gameModule() {
  return {.game = Games::ViraruDoz,
          .registerClasses = registerClasses,
          .manager = managerOf<ViraruDozManager>,
          .reset = resetStatics};
}

}  // namespace tumblewick::viraruDoz
