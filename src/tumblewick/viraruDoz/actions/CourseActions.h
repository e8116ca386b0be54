// The actions by which a script moves the forest run on. Once the game's scene has gone they do
// nothing.
#pragma once

#include "engine/scene/Action.h"
#include "tumblewick/viraruDoz/ViraruDozEvent.h"

namespace tumblewick::viraruDoz {

class ChangeScrollSpeed : public engine::Action {
 public:
  static void describe(engine::Class<ChangeScrollSpeed>& type);

  double speed = 400;
  bool isAnimated = true;
  double dureeAnimation = 0;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class MoveToCreationPhase : public engine::Action {
 public:
  static void describe(engine::Class<MoveToCreationPhase>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class MoveToRacingPhase : public engine::Action {
 public:
  static void describe(engine::Class<MoveToRacingPhase>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

/// Every pick needs one: an obstacle that is not marked stops the road as soon as it moves.
class ShowObstacleObject : public engine::ActionGroup {
 public:
  static void describe(engine::Class<ShowObstacleObject>& type);

  bool wasCorrectAnswer = true;

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

class TriggerViraruDozEvent : public engine::Action {
 public:
  static void describe(engine::Class<TriggerViraruDozEvent>& type);

  ViraruDozEvent event = ViraruDozEvent::OnSuccessfullSelection;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick::viraruDoz
