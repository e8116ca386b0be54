// The packs of one scene: which of them are missing, and loading those. A scene change gives its
// loader to the scene that it replaces, so that `packsToRelease` go when that scene does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/scene/Action.h"

namespace ez {

using PackNames = std::vector<std::string>;

class ScenePackLoader : public engine::Disposable {
 public:
  ScenePackLoader(std::shared_ptr<engine::AssetManager> manager, std::string scene,
                  const PackNames& additionalPacks = {});

  const std::string sceneName;
  const std::shared_ptr<engine::AssetManager> assets;
  /// The configured packs, then the additional ones.
  PackNames packs;
  /// Those that had not finished loading when the loader was made.
  PackNames missingPacks;
  PackNames packsToRelease;

  /// Loads the missing packs side by side. Its progress is the mean of theirs.
  engine::Promise load() const;

  void dispose() override;
  bool isDisposed() const override { return packsToRelease.empty(); }
};

/// Nothing when a loaded pack holds the scene's file. Otherwise the scene cannot be shown: the
/// problem is reported, and the promise has failed with it.
engine::Completion requireScene(const engine::AssetManager& assets, const std::string& scene);

}  // namespace ez
