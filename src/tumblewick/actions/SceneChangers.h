// The two changes of scene whose destination the script does not name: from the title to the menu,
// and from the loading scene into a game.
#pragma once

#include "ez/scene/ChangeScene.h"

namespace tumblewick {

/// Does nothing unless its input is a `MenuLoadingBar`.
class MenuBarSceneChanger : public ez::ChangeScene {
 public:
  static void describe(engine::Class<MenuBarSceneChanger>& type);

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

/// Waits for the load that `GameLoader` began, and releases no pack. If that load has failed, it
/// fails too, without trying again. Does nothing before a game has been chosen.
class ChangeSceneToGameScene : public ez::SceneAction {
 public:
  static void describe(engine::Class<ChangeSceneToGameScene>& type);

  std::string onLoadError;

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
