// The groups with which a script asks how the airport repair stands. Where there is nothing to ask
// about (no game yet, nothing carried, an input that is no pick-up button) a group runs nothing,
// whatever `isTrue` says.
#pragma once

#include <optional>

#include "engine/scene/Action.h"
#include "ez/property/Comparison.h"
#include "tumblewick/DifficultyLevel.h"
#include "tumblewick/vidadavUdirad/AirportWheelo.h"
#include "tumblewick/vidadavUdirad/Materiau.h"

namespace tumblewick::vidadavUdirad::actions {

// Asks for the level read when the latest game started, which stays until another start or
// `resetStatics`.
class IfVidadavUdiradDifficultyIs : public engine::Condition {
 public:
  static void describe(engine::Class<IfVidadavUdiradDifficultyIs>& type);
  DifficultyLevel difficulty = DifficultyLevel::Easy;

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

// Despite its name, this asks about the bulldozer's load, not the drone's.
class IfPipsyCarryMateriau : public engine::Condition {
 public:
  static void describe(engine::Class<IfPipsyCarryMateriau>& type);

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

// Tells how things stand so far: true from the start of a game, false from the first wrong pick-up
// on.
class IfHasUnlockedAirportBadge : public engine::Condition {
 public:
  static void describe(engine::Class<IfHasUnlockedAirportBadge>& type);

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

class IfIsAirportWheeloSelected : public engine::Condition {
 public:
  static void describe(engine::Class<IfIsAirportWheeloSelected>& type);
  // None can be asked for as well: it holds from the set-up until a character is selected.
  AirportWheelo wheelo = AirportWheelo::Bulldozer;

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

// The only condition here that looks at its input, which must be the pick-up button's own entity.
class IfIsRightItem : public engine::Condition {
 public:
  static void describe(engine::Class<IfIsRightItem>& type);

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

class IfNbMateriauxLeftIs : public engine::Condition {
 public:
  static void describe(engine::Class<IfNbMateriauxLeftIs>& type);
  ez::IfOperator operateur = ez::IfOperator::Equals;
  // With both defaults, the group asks whether exactly one material is left. One that is being
  // carried still counts.
  int valeur = 1;

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

// Compares weight classes, not the type numbers that the list is made of.
class IfMoskoMateriauTypeIs : public engine::Condition {
 public:
  static void describe(engine::Class<IfMoskoMateriauTypeIs>& table);
  MateriauxType type = MateriauxType::Light;

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick::vidadavUdirad::actions
