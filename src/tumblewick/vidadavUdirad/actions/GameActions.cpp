/*
 * Turns a script's steps into calls on the running game. The reminder's actions reach the manager
 * through `instance`, while the others first need a finished set-up. Selections go out through the
 * manager's signal, and pick-ups and drops go to the bulldozer, except that a wrong pick-up is
 * reported to the manager. The two groups find or make an entity and run their sub-actions on it;
 * without one they return an empty completion.
 */
#include "tumblewick/vidadavUdirad/actions/GameActions.h"

#include <algorithm>

#include "tumblewick/vidadavUdirad/Pipsy.h"
#include "tumblewick/vidadavUdirad/actions/Lookups.h"

namespace tumblewick::vidadavUdirad::actions {

using engine::Class;
using engine::EntityPtr;

void CreateRappelTimer::describe(Class<CreateRappelTimer>& type) {
  type.path(pathOf("CreateRappelTimer"), "Starts the reminder afresh.").extends<Action>();
}

void CreateRappelTimer::onRun(const EntityPtr& /*input*/) {
  // Repeated runs leave a single reminder, since the old one is cancelled first.
  if (const auto& manager = VidadavUdiradManager::instance) manager->updateRappelTimer();
}

void DeleteRappelTimer::describe(Class<DeleteRappelTimer>& type) {
  type.path(pathOf("DeleteRappelTimer"), "Stops the reminder.").extends<Action>();
}

void DeleteRappelTimer::onRun(const EntityPtr& /*input*/) {
  if (const auto& manager = VidadavUdiradManager::instance) manager->deleteRappelTimer();
}

void SelectWheelo::describe(Class<SelectWheelo>& type) {
  type.path(pathOf("SelectWheelo"), "Selects a character, or none.").extends<Action>();
  type.property("airportWheelo", &SelectWheelo::airportWheelo, "Unset, nothing happens.");
}

void SelectWheelo::onRun(const EntityPtr& /*input*/) {
  const auto game = builtGame();
  // Emitted as a signal and not set on the manager, so that the characters and the button hear of
  // it too. None is a value like the others and is emitted; only an unset property is skipped.
  if (game && airportWheelo) game->selectionEventSignal.emit(*airportWheelo);
}

void InitiateMoskoMovement::describe(Class<InitiateMoskoMovement>& type) {
  type.path(pathOf("InitiateMoskoMovement"), "Has the bulldozer, if selected, follow the pointer.")
      .extends<Action>();
  type.property("isInitiating", &InitiateMoskoMovement::isInitiating, "False stops it.");
}

void InitiateMoskoMovement::onRun(const EntityPtr& /*input*/) {
  // The manager clears the same flag when the pointer is released over a button.
  if (const auto mosko = bulldozer()) mosko->set_isCheckingPointerMovement(isInitiating);
}

void PickupDropItem::describe(Class<PickupDropItem>& type) {
  type.path(pathOf("PickupDropItem"), "Carries out a press of its input, the pick-up button.")
      .extends<Action>();
}

void PickupDropItem::onRun(const EntityPtr& input) {
  const auto button = input->get<PickupDropButton>();
  const auto game = builtGame();
  const auto mosko = bulldozer();
  // `game` needs no check of its own: `bulldozer` goes through `builtGame` too, so a bulldozer
  // means that there is a game.
  if (!button || !mosko) return;

  // A drop concerns what the bulldozer carries, so the button's linked material is not looked up.
  if (button->type == PickupDropType::Drop) {
    mosko->dropItem();
  } else if (const auto materiau = materiauOfButton(input)) {
    const auto& list = game->get_selectedMateriaux();
    // Compared by type, not by object. With types 4 and 7 on the list, a material of type 5 counts
    // 0 and is a wrong pick-up, which the bulldozer never gets.
    if (std::ranges::count(list, materiau->get_type(), &MateriauToFind::type) == 0) {
      game->pickedWrongItem();
      return;
    }
    // The material's own message is sent before the bulldozer is told to take it.
    scriptEntity()->sendUp(materiau->onSuccessPickup, materiau->entity());
    mosko->pickupItem(materiau);
  }
}

void GetSpawnedAirportWheelo::describe(Class<GetSpawnedAirportWheelo>& type) {
  type.path(pathOf("GetSpawnedAirportWheelo"), "Runs its sub-actions on a character.")
      .extends<ActionGroup>();
  type.property("wheelo", &GetSpawnedAirportWheelo::wheelo, "None also means the drone.");
}

engine::Completion GetSpawnedAirportWheelo::onRunAsync(const EntityPtr& /*input*/) {
  const auto game = builtGame();
  if (!game) return {};
  // Held as the base class, so that one variable can take either character. The drone is the
  // default and gives way only to the bulldozer.
  std::shared_ptr<AirportCharacter> character = game->get_pipsy();
  if (wheelo == AirportWheelo::Bulldozer) character = game->get_mosko();
  // The manager outlives the scene, so the game may be found when its characters are gone.
  if (!character) return {};
  return runSubActions(character->entity());
}

void SpawnHopkin::describe(Class<SpawnHopkin>& type) {
  type.path(pathOf("SpawnHopkin"), "Puts a helicopter at the hole, and runs its sub-actions on it.")
      .extends<ActionGroup>();
}

engine::Completion SpawnHopkin::onRunAsync(const EntityPtr& /*input*/) {
  const auto game = builtGame();
  // A set-up game can still be found after its scene has been disposed, when there is no runway
  // left to put a helicopter on.
  if (!game || game->isDisposed()) return {};
  return runSubActions(game->createHopkin());
}

}  // namespace tumblewick::vidadavUdirad::actions
