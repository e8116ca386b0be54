// The scene actions about the race as a whole: the one that is on or, from a later scene, the last.
#pragma once

#include "engine/scene/Action.h"
#include "tumblewick/DifficultyLevel.h"
#include "tumblewick/ziruraDada/RaceEvent.h"

namespace tumblewick::ziruraDada {

class TriggerRaceEvent : public engine::Action {
 public:
  static void describe(engine::Class<TriggerRaceEvent>& type);

  RaceEvent event = RaceEvent::Go;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class SendTutorialTracks : public engine::Action {
 public:
  static void describe(engine::Class<SendTutorialTracks>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class EnableTopButtons : public engine::Action {
 public:
  static void describe(engine::Class<EnableTopButtons>& type);

  bool doEnable = true;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

/// Before the first race no level matches.
class IfDifficultyLevelIs : public engine::Condition {
 public:
  static void describe(engine::Class<IfDifficultyLevelIs>& type);

  DifficultyLevel difficulty = DifficultyLevel::Easy;

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

class IfIsRaceMode : public engine::Condition {
 public:
  static void describe(engine::Class<IfIsRaceMode>& type);

  RaceMode mode = RaceMode::Game;

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick::ziruraDada
