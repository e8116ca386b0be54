#include "ez/EzApp.h"

#include "engine/assets/AssetManager.h"
#include "engine/scene/Director.h"
#include "ez/EzScene.h"
#include "ez/Nearest.h"
#include "ez/scene/ScenePackLoader.h"

namespace ez {

using namespace engine;

void EzApp::onStart() {
  const auto director = entity()->getOrAdd<Director>();
  const auto assets = entity()->getOrAdd<AssetManager>();
  entity()->getOrAdd<PropertyBag>();

  after(ScenePackLoader(assets, startScene).load(), [this, director] {
    director->unwindToScene(std::make_shared<EzScene>(startScene));
    loaded.emit();
  });
}

std::shared_ptr<PropertyBag> globalBag(const EntityPtr& from) {
  return holderOf<EzApp>(from)->getOrAdd<PropertyBag>();
}

}  // namespace ez
