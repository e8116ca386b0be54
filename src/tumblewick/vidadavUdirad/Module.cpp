/*
 * Bundles what the shell needs to run the airport game: its identifier, the registration of its
 * classes, access to its manager and the reset of its static state. Building the record runs none
 * of this; the functions are handed over for the shell to call.
 */
#include "tumblewick/vidadavUdirad/Module.h"

#include "tumblewick/vidadavUdirad/Mosko.h"
#include "tumblewick/vidadavUdirad/PickupDropButton.h"
#include "tumblewick/vidadavUdirad/Pipsy.h"
#include "tumblewick/vidadavUdirad/Trou.h"
#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"
#include "tumblewick/vidadavUdirad/actions/Conditions.h"
#include "tumblewick/vidadavUdirad/actions/GameActions.h"
#include "tumblewick/vidadavUdirad/actions/ScreenActions.h"

namespace tumblewick::vidadavUdirad {
namespace {

void registerClasses(engine::ClassRegistry& registry) {
  using namespace actions;
  // AirportCharacter is added because Mosko's description names it as its base. AirportObject has
  // no description, and Materiau, though derived from it, names GameObject instead.
  registry.add<VidadavUdiradManager, AirportCharacter, Mosko, Pipsy, Trou, Materiau,
               PickupDropButton>();
  registry
      .add<IfVidadavUdiradDifficultyIs, IfPipsyCarryMateriau, IfHasUnlockedAirportBadge,
           IfIsAirportWheeloSelected, IfIsRightItem, IfNbMateriauxLeftIs, IfMoskoMateriauTypeIs>();
  registry.add<CreateRappelTimer, DeleteRappelTimer, SelectWheelo, InitiateMoskoMovement,
               PickupDropItem, GetSpawnedAirportWheelo, SpawnHopkin>();
  registry.add<SetPipsyModalMateriaux, SetFeedbackMateriau>();
}

}  // namespace

GameModule gameModule() {
  return {.game = Games::VidadavUdirad,
          .registerClasses = registerClasses,
          .manager = managerOf<VidadavUdiradManager>,
          .reset = VidadavUdiradManager::resetStatics};
}

}  // namespace tumblewick::vidadavUdirad
