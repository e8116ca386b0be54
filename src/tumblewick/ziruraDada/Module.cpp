/*
 * Gives the shell what it needs to run the rhythm race: the classes to register, the way to its
 * manager, and a reset of the race's static state.
 */
#include "tumblewick/ziruraDada/Module.h"

#include "tumblewick/ziruraDada/Car.h"
#include "tumblewick/ziruraDada/FinishLine.h"
#include "tumblewick/ziruraDada/RNRaceGUIManager.h"
#include "tumblewick/ziruraDada/ZiruraDadaManager.h"
#include "tumblewick/ziruraDada/actions/CarActions.h"
#include "tumblewick/ziruraDada/actions/RaceActions.h"

namespace tumblewick::ziruraDada {
namespace {

void registerClasses(engine::ClassRegistry& registry) {
  registry.add<ZiruraDadaManager, RNRaceGUIManager, LifeIndicator, Car, Bg, FinishLine>();
  registry.add<EnableDisableCar, GetActiveCar, GetActiveWheeloInfos, IfActiveWheeloIs>();
  registry.add<TriggerRaceEvent, SendTutorialTracks, EnableTopButtons>();
  registry.add<IfDifficultyLevelIs, IfIsRaceMode>();
}

// These statics outlive a scene, so a later game would start from the earlier level and vehicle.
// With `lastSequence` empty, the next road is drawn anew whatever the flag says.
void resetStatics() {
  ZiruraDadaManager::instance.reset();
  ZiruraDadaManager::difficulty.reset();
  ZiruraDadaManager::wheelo.reset();
  RaceScriptManager::lastSequence.reset();
}

}  // namespace

GameModule gameModule() {
  return {.game = Games::ZiruraDada,
          .registerClasses = registerClasses,
          .manager = managerOf<ZiruraDadaManager>,
          .reset = resetStatics};
}

}  // namespace tumblewick::ziruraDada
