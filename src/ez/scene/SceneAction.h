// The base of the actions that move between scenes. It loads the next scene's packs, behind a
// loading scene if one is named, and writes the percentage under "progress" in the bag of whichever
// scene shows meanwhile. A change that has begun goes on even if the action's own scene is gone.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "ez/EzScene.h"
#include "ez/scene/ScenePackLoader.h"

namespace ez {

enum class SceneTransition { None, Slide, Fade };
constexpr auto namesOf(SceneTransition) {
  return engine::names("None", "Slide", "Fade");
}

class SceneAction : public engine::Action {
 public:
  static void describe(engine::Class<SceneAction>& type);

  /// The items of `set1` that are not in `set2`, in order, repeats kept.
  static PackNames complement(PackNames set1, const PackNames& set2);

  SceneTransition transition = SceneTransition::None;
  double duration = 0.5;  ///< Seconds.

 protected:
  /// Where to go. Without a `scene` the action does nothing and completes at once.
  struct Route {
    std::string scene;
    std::string loadingScene;
    std::string onLoadError;  ///< Sent, about the input, before the action fails.
  };

  /// Loads the scene and replaces the whole stack by it.
  engine::Completion changeScene(const engine::EntityPtr& input, const Route& route,
                                 bool disposeUnused);
  /// Loads the scene and puts it over the one that is on top now. Succeeds right after the push.
  engine::Completion pushScene(const engine::EntityPtr& input, const Route& route, bool opaque);

  /// Null once the scene has gone.
  std::shared_ptr<engine::Director> getDirector() const;
  /// The packs to load with every scene, after its own.
  virtual PackNames getAdditionalPackNames() const { return {}; }
  static std::shared_ptr<EzScene> createScene(const std::string& name, bool opaque = true);
  engine::Transition createTransition() const;

  /// Succeeds once the scene's packs have loaded; it does not make the scene. With `push` a loading
  /// scene covers the present one, otherwise it replaces the stack. With `disposeUnused` the packs
  /// of the scenes left behind go when those scenes do, unless they are still needed.
  engine::Promise loadScene(const std::string& name, const std::string& loadingScene,
                            bool disposeUnused, bool push);

 private:
  engine::Completion travel(const engine::EntityPtr& input, const Route& route, bool disposeUnused,
                            bool push, std::function<void(engine::Director&)> arrive);
};

}  // namespace ez
