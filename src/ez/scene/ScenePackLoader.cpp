/*
 * Works out which packs a scene needs and which of them still have to load, starts that load, and
 * gives back the packs listed for release. The check runs once, in the constructor, and `load`
 * uses its result.
 */
#include "ez/scene/ScenePackLoader.h"

#include <utility>

#include "engine/System.h"
#include "engine/assets/ProjectConfig.h"
#include "engine/core/Problem.h"

namespace ez {

using namespace engine;

// `packs` can read `sceneName` because the header declares that member first; the `scene`
// parameter has been moved from by then.
ScenePackLoader::ScenePackLoader(std::shared_ptr<AssetManager> manager, std::string scene,
                                 const PackNames& additionalPacks)
    : sceneName(std::move(scene)),
      assets(std::move(manager)),
      packs(System::current().config().packsOf(sceneName)) {
  packs.insert(packs.end(), additionalPacks.begin(), additionalPacks.end());
  for (const std::string& pack : packs) {
    if (!assets->isLoaded(pack)) missingPacks.push_back(pack);
  }
}

Promise ScenePackLoader::load() const {
  return assets->loadAll(missingPacks);
}

void ScenePackLoader::dispose() {
  // The list is emptied before the first release, so a second call releases nothing.
  for (const std::string& pack : std::exchange(packsToRelease, {})) assets->release(pack);
}

Completion requireScene(const AssetManager& assets, const std::string& scene) {
  const std::string file = scene + ".scene";
  if (assets.file(file)) return {};
  const std::string error = file + ": no loaded pack holds this scene";
  reportProblem(error);
  return Promise::failed(error);
}

}  // namespace ez
