/*
 * Puts the shared services on the application's entity and then shows the first scene in steps:
 * its packs load, `requireScene` looks for it, the director receives it and `loaded` is emitted. A
 * failure in the first two steps goes to the system's `fail` instead.
 */
#include "ez/EzApp.h"

#include "engine/System.h"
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
  // The global bag must be there before a scene starts, because `EzScene::addProperties` listens
  // only to the bags that it finds on its way up.
  entity()->getOrAdd<PropertyBag>();

  const auto shown = ScenePackLoader(assets, startScene).load().then([assets, name = startScene] {
    return requireScene(*assets, name);
  });
  after(shown, [this, director] {
    director->unwindToScene(std::make_shared<EzScene>(startScene));
    loaded.emit();
  });
  // The reason has been reported already. Without a first scene there is nothing to press.
  shown.onFailure(guarded([](const std::string& error) {
    System::current().fail("the first scene cannot be shown: " + error);
  }));
}

std::shared_ptr<PropertyBag> globalBag(const EntityPtr& from) {
  return holderOf<EzApp>(from)->getOrAdd<PropertyBag>();
}

}  // namespace ez
