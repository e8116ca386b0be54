// The actions on the forest run's button bar and its buttons. Once the game's scene has gone they
// do nothing.
#pragma once

#include "engine/scene/Action.h"

namespace tumblewick::viraruDoz {

class ObstaclesButtonManager;

class ShowButtons : public engine::Action {
 public:
  static void describe(engine::Class<ShowButtons>& type);

  bool doShow = true;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class RemoveDisplayedButton : public engine::Action {
 public:
  static void describe(engine::Class<RemoveDisplayedButton>& type);

  double delayBetweenTilesRemoval = 0.3;

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;

 private:
  void removeTile();

  int _nbButtons = 0;  ///< The removals still to make.
  std::weak_ptr<ObstaclesButtonManager> _buttonMnger;
};

class SaveLastPressedButton : public engine::Action {
 public:
  static void describe(engine::Class<SaveLastPressedButton>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class SaveSelectionToHistory : public engine::Action {
 public:
  static void describe(engine::Class<SaveSelectionToHistory>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class ClearSelectionHistory : public engine::Action {
 public:
  static void describe(engine::Class<ClearSelectionHistory>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick::viraruDoz
