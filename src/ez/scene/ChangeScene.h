// Replaces the whole stack of scenes by a new scene, once its packs have loaded.
#pragma once

#include <string>

#include "ez/scene/SceneAction.h"

namespace ez {

class ChangeScene : public SceneAction {
 public:
  static void describe(engine::Class<ChangeScene>& type);

  std::string scene;
  std::string onLoadError;
  std::string loadingScene;
  bool disposeUnusedAssets = true;

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

}  // namespace ez
