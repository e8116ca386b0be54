/*
 * Moves between scenes in three stages: load the packs, load again what was released meanwhile,
 * then change the stack. `changeScene` and `pushScene` differ in that last step, which they pass
 * to `travel` as `arrive`. In the first stage each loader belongs to the scene on show while it
 * loads, and carries the packs to release, worked out beforehand from the scenes then on the
 * stack.
 */
#include "ez/scene/SceneAction.h"

#include <algorithm>
#include <cmath>

#include "engine/System.h"
#include "engine/assets/ProjectConfig.h"
#include "ez/Nearest.h"

namespace ez {
namespace {

using namespace engine;
using LoaderPtr = std::shared_ptr<ScenePackLoader>;

PackNames joined(PackNames first, const PackNames& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

PackNames packsInUse(const Director& director) {
  PackNames packs;
  // Covered scenes count too, since a change replaces the whole stack.
  for (const EntityPtr& entity : director.scenes()) {
    if (const auto scene = entity->get<EzScene>()) {
      packs = joined(std::move(packs), System::current().config().packsOf(scene->sceneName));
    }
  }
  return packs;
}

/// Loads on behalf of the scene that shows meanwhile, with which the loader's releases happen.
Promise loadFor(Scene& showing, const LoaderPtr& loader) {
  showing.own(loader);
  // After a failure the scene stays, and may yet change to one that needs those very packs.
  return loader->load().onFailure([loader](const std::string&) { loader->packsToRelease.clear(); });
}

Promise loadWithProgress(Scene& showing, const LoaderPtr& loader) {
  const auto bag = showing.entity()->getOrAdd<PropertyBag>();
  // Rounded down, so that 0.999 shows as 99 and not yet as 100.
  const auto show = bag->guarded(
      [&shown = *bag](double fraction) { shown.set("progress", std::floor(fraction * 100)); });
  bag->set("progress", 0.0);
  return loadFor(showing, loader).onProgress(show);
}

/// An earlier change releases packs when its transition ends, which may be while this one loads or
/// only now that it takes over. So what was there at the start may have to be loaded again. Then
/// the scene's file must be there, or the scene would be an empty one, with nothing to press.
Completion loadWhatWasReleased(Director& director, const std::string& scene,
                               const PackNames& additionalPacks) {
  // A running transition is cut short first, so that its releases come before the loader below
  // works out what is missing.
  if (director.isInTransition()) director.unwindToScene(director.topScene());
  const auto assets = director.entity()->findUp<AssetManager>();
  if (!assets) return {};
  const ScenePackLoader loader(assets, scene, additionalPacks);
  if (loader.missingPacks.empty()) return requireScene(*assets, scene);
  return loader.load().then([assets, scene] { return requireScene(*assets, scene); });
}

}  // namespace

void SceneAction::describe(Class<SceneAction>& type) {
  type.path("ez.scene.SceneAction", "Moves between scenes.").extends<Action>().hidden();
  type.property("transition", &SceneAction::transition, "How the next scene comes in.");
  type.property("duration", &SceneAction::duration, "The transition's length in seconds.");
}

PackNames SceneAction::complement(PackNames set1, const PackNames& set2) {
  // Repeated names are kept or dropped together: {A, A, B} less {B} is {A, A}.
  std::erase_if(set1, [&](const auto& item) { return std::ranges::count(set2, item) > 0; });
  return set1;
}

Completion SceneAction::changeScene(const EntityPtr& input, const Route& route,
                                    bool disposeUnused) {
  // The name and the transition are copied now, so a later change to the action's fields doesn't
  // alter a move under way.
  return travel(input, route, disposeUnused, /*push=*/false,
                [name = route.scene, how = createTransition()](Director& director) {
                  director.unwindToScene(createScene(name), how);
                });
}

Completion SceneAction::pushScene(const EntityPtr& input, const Route& route, bool opaque) {
  const auto director = getDirector();
  if (!director) return {};
  // The top scene is noted before loading starts, while no loading scene covers it yet.
  return travel(input, route, /*disposeUnused=*/false, /*push=*/true,
                [current = director->topScene(), name = route.scene, opaque,
                 how = createTransition()](Director& stack) {
                  stack.unwindToScene(current);  // Takes a loading scene away.
                  stack.pushScene(createScene(name, opaque), how);
                });
}

Completion SceneAction::travel(const EntityPtr& input, const Route& route, bool disposeUnused,
                               bool push, std::function<void(Director&)> arrive) {
  const auto director = getDirector();
  if (route.scene.empty() || !director) return {};
  // The failure handler stands after both loads and before the last step. So it reports either
  // load, and also the lack of a scene to change from, but nothing that goes wrong in `arrive`. It
  // holds the action, which must still exist to send the message.
  return loadScene(route.scene, route.loadingScene, disposeUnused, push)
      .then([director, name = route.scene, additional = getAdditionalPackNames()] {
        return loadWhatWasReleased(*director, name, additional);
      })
      .onFailure([self = shared(this), input, message = route.onLoadError](const std::string&) {
        self->scriptEntity()->sendUp(message, input);
      })
      .then([director, arrive = std::move(arrive)] { arrive(*director); });
}

std::shared_ptr<Director> SceneAction::getDirector() const {
  return nearest<Director>(scriptEntity());
}

std::shared_ptr<EzScene> SceneAction::createScene(const std::string& name, bool opaque) {
  return std::make_shared<EzScene>(name, opaque);
}

Transition SceneAction::createTransition() const {
  if (transition == SceneTransition::Slide) return Transition::slide(duration);
  if (transition == SceneTransition::Fade) return Transition::fade(duration);
  // Any other kind gives a default transition, and `duration` goes unused.
  return {};
}

Promise SceneAction::loadScene(const std::string& name, const std::string& loadingScene,
                               bool disposeUnused, bool push) {
  const auto assets = nearest<AssetManager>(scriptEntity());
  const auto director = getDirector();
  const EntityPtr topEntity = director ? director->topScene() : nullptr;
  if (!assets || !topEntity) return Promise::failed("there is no scene to change from");
  const ScenePtr top = topEntity->get<Scene>();

  const auto main = std::make_shared<ScenePackLoader>(assets, name, getAdditionalPackNames());
  // With nothing missing, or no loading scene named, the present scene stays on show and its bag
  // gets the progress.
  if (main->missingPacks.empty() || loadingScene.empty()) {
    if (disposeUnused) main->packsToRelease = complement(packsInUse(*director), main->packs);
    return loadWithProgress(*top, main);
  }

  const auto loading = std::make_shared<ScenePackLoader>(assets, loadingScene);
  if (disposeUnused) {
    // Say A, B and C are in use, the target needs B and D, and the loading scene needs C and L.
    // Then this loader releases A alone, since B and C are still wanted.
    loading->packsToRelease =
        complement(packsInUse(*director), joined(main->packs, loading->packs));
    // What only the loading scene needs goes later, with the target's loader: C and L in that
    // example.
    main->packsToRelease = complement(loading->packs, main->packs);
  }
  return loadFor(*top, loading).then([director, main, loadingScene, push] {
    const auto shown = createScene(loadingScene);
    if (push) {
      director->pushScene(shown);
    } else {
      director->unwindToScene(shown);
    }
    shown->entity()->startNow();
    // The loading scene is now the one on show, so it owns the target's loader and its bag gets
    // the progress.
    return loadWithProgress(*shown, main);
  });
}

}  // namespace ez
