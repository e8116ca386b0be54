// The tests that a script can make on the forest run. After a game they answer for that game, so
// that the ending can ask how it went. Before the first one, none runs its sub-actions.
#pragma once

#include "engine/scene/Action.h"
#include "tumblewick/DifficultyLevel.h"
#include "tumblewick/viraruDoz/ViraruDozEvent.h"

namespace tumblewick::viraruDoz {

class ViraruDozManager;

/// A test on the manager, which has no answer while there has been none.
class GameCondition : public engine::Condition {
 protected:
  virtual bool holds(const ViraruDozManager& game) = 0;
  std::optional<bool> test(const engine::EntityPtr& input) final;
};

/// It needs no manager: before the first game no level matches.
class IfViraruDozDifficultyIs : public engine::Condition {
 public:
  static void describe(engine::Class<IfViraruDozDifficultyIs>& type);

  DifficultyLevel diffLevel = DifficultyLevel::Easy;

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

class IfGamePhaseIs : public GameCondition {
 public:
  static void describe(engine::Class<IfGamePhaseIs>& type);

  ViraruDozPhase phase = ViraruDozPhase::Setup;

 protected:
  bool holds(const ViraruDozManager& game) override;
};

class IfIsForOrvane : public GameCondition {
 public:
  static void describe(engine::Class<IfIsForOrvane>& type);

 protected:
  bool holds(const ViraruDozManager& game) override;
};

class IfIsSequencePerfect : public GameCondition {
 public:
  static void describe(engine::Class<IfIsSequencePerfect>& type);

 protected:
  bool holds(const ViraruDozManager& game) override;
};

class IfLastPressedButtonIs : public GameCondition {
 public:
  static void describe(engine::Class<IfLastPressedButtonIs>& type);

  int noButton = 1;

 protected:
  bool holds(const ViraruDozManager& game) override;
};

class IfNbObstaclesLeftIs : public GameCondition {
 public:
  static void describe(engine::Class<IfNbObstaclesLeftIs>& type);

  int nbObstaclesLeft = 1;

 protected:
  bool holds(const ViraruDozManager& game) override;
};

/// Without a button and an obstacle, a pick is neither right nor wrong.
class IfObstacleSelectionSuccess : public engine::Condition {
 public:
  static void describe(engine::Class<IfObstacleSelectionSuccess>& type);

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick::viraruDoz
