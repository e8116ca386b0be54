// Puts a scene over the present one, once its packs have loaded, and takes it away again. The
// covered scene stands still meanwhile. Neither action releases a pack.
#pragma once

#include <string>

#include "ez/scene/SceneAction.h"

namespace ez {

class PushScene : public SceneAction {
 public:
  static void describe(engine::Class<PushScene>& type);

  std::string scene;
  bool opaque = false;
  std::string onLoadError;
  std::string loadingScene;

 protected:
  /// None without a `scene`; otherwise it succeeds right after the push.
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

class PopScene : public SceneAction {
 public:
  static void describe(engine::Class<PopScene>& type);

  bool disposeUnusedAssets = true;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace ez
