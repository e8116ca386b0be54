/*
 * Answers a script's questions about the airport repair, each from the state that the manager, the
 * bulldozer or a material holds at that moment. A test gives true or false, or an empty answer
 * where it lacks the object to ask. Questions about the bulldozer go through the lookup that waits
 * for a finished set-up, while those about the score, the selection and the list go to the
 * manager's `instance` directly. Nothing here changes the game.
 */
#include "tumblewick/vidadavUdirad/actions/Conditions.h"

#include "tumblewick/actions/DescribeCondition.h"
#include "tumblewick/vidadavUdirad/actions/Lookups.h"

namespace tumblewick::vidadavUdirad::actions {
namespace {

using engine::Class;
using engine::EntityPtr;
using Answer = std::optional<bool>;

}  // namespace

void IfVidadavUdiradDifficultyIs::describe(Class<IfVidadavUdiradDifficultyIs>& type) {
  describeCondition(type, pathOf("IfVidadavUdiradDifficultyIs"),
                    "if the latest airport game has that level.");
  type.property("difficulty", &IfVidadavUdiradDifficultyIs::difficulty, "The level.");
}

Answer IfVidadavUdiradDifficultyIs::test(const EntityPtr& /*input*/) {
  // Reads the static level, so it needs neither a manager nor a finished set-up.
  return VidadavUdiradManager::difficulty == difficulty;
}

void IfPipsyCarryMateriau::describe(Class<IfPipsyCarryMateriau>& type) {
  describeCondition(type, pathOf("IfPipsyCarryMateriau"), "if the bulldozer carries a material.");
}

Answer IfPipsyCarryMateriau::test(const EntityPtr& /*input*/) {
  const auto mosko = bulldozer();
  // Empty until the set-up is complete, and again once the bulldozer is gone.
  return mosko ? Answer(mosko->get_isCarryingItem()) : std::nullopt;
}

void IfHasUnlockedAirportBadge::describe(Class<IfHasUnlockedAirportBadge>& type) {
  describeCondition(type, pathOf("IfHasUnlockedAirportBadge"),
                    "if no wrong material has been tried.");
}

Answer IfHasUnlockedAirportBadge::test(const EntityPtr& /*input*/) {
  const auto& manager = VidadavUdiradManager::instance;
  // Looks only at the count of wrong pick-ups, not at whether a badge was awarded; that happens in
  // `endGame`.
  return manager ? Answer(manager->get_nbEchec() == 0) : std::nullopt;
}

void IfIsAirportWheeloSelected::describe(Class<IfIsAirportWheeloSelected>& type) {
  describeCondition(type, pathOf("IfIsAirportWheeloSelected"),
                    "if that character is the selected one.");
  type.property("wheelo", &IfIsAirportWheeloSelected::wheelo, "The character.");
}

Answer IfIsAirportWheeloSelected::test(const EntityPtr& /*input*/) {
  const auto& manager = VidadavUdiradManager::instance;
  // Before the set-up nothing is selected, not even None, so the answer is false for every
  // character.
  return manager ? Answer(manager->get_selectedWheelo() == wheelo) : std::nullopt;
}

void IfIsRightItem::describe(Class<IfIsRightItem>& type) {
  describeCondition(type, pathOf("IfIsRightItem"),
                    "if its input is the button of a material on the list.");
}

Answer IfIsRightItem::test(const EntityPtr& input) {
  const auto materiau = materiauOfButton(input);
  // Asks the material's own flag, given to it when it was made. `PickupDropItem` compares its type
  // with the list instead.
  return materiau ? Answer(materiau->get_isToFind()) : std::nullopt;
}

void IfNbMateriauxLeftIs::describe(Class<IfNbMateriauxLeftIs>& type) {
  describeCondition(type, pathOf("IfNbMateriauxLeftIs"),
                    "if the number still to drop compares true.");
  type.property("operateur", &IfNbMateriauxLeftIs::operateur, "With that number on its left.");
  type.property("valeur", &IfNbMateriauxLeftIs::valeur, "The number on its right.");
}

Answer IfNbMateriauxLeftIs::test(const EntityPtr& /*input*/) {
  const auto& manager = VidadavUdiradManager::instance;
  if (!manager) return std::nullopt;
  // The number left stands first: with 2 left and a `valeur` of 3, "less than" holds.
  return ez::holds(operateur, manager->get_nbMateriauxLeftToFind() <=> valeur);
}

void IfMoskoMateriauTypeIs::describe(Class<IfMoskoMateriauTypeIs>& table) {
  describeCondition(table, pathOf("IfMoskoMateriauTypeIs"),
                    "if the carried material has that weight.");
  table.property("type", &IfMoskoMateriauTypeIs::type, "The weight class.");
}

Answer IfMoskoMateriauTypeIs::test(const EntityPtr& /*input*/) {
  const auto mosko = bulldozer();
  // Carrying nothing gives an empty answer, not false; otherwise a group with `isTrue` off would
  // run with no material to speak of.
  if (!mosko || !mosko->get_isCarryingItem()) return std::nullopt;
  // The bulldozer holds a type number, which has to be turned into its weight class before the two
  // can be compared.
  return Materiau::getMateriauTypeByNumber(mosko->get_activeMateriau()) == type;
}

}  // namespace tumblewick::vidadavUdirad::actions
