// What every scene runs as. The director gives it an entity; when it starts it builds the scene
// from its file, which must lie in a loaded pack:
//
//   scene entity       EzScene, the physics world, the scene's property bag
//     sprite entity    the scene sprite, the script
//       layers, and below them the objects
//
// The attributes of the file's <scene> element name the scene's own messages and set its gravity,
// and those that are numbers seed the bag.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/PropertyBag.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneInfo.h"

namespace ez {

class EzScene : public engine::Scene {
 public:
  explicit EzScene(std::string name, bool isOpaque = true)
      : Scene(isOpaque), sceneName(std::move(name)) {}

  const std::string sceneName;

  std::string onStarted;  ///< After every object has started.
  std::string onStopped;  ///< The scene has left the tree by then, so its script does not hear it.
  std::string onUpdated;
  std::string onPropertyChanged;  ///< In the scene's bag or in the global one.
  std::string onKeyDown;
  std::string onKeyUp;
  std::string onPointerDown;  ///< Anywhere on the stage, after the sprites have had it.
  std::string onPointerUp;

  /// Each of those is read from the scene's property of the same name.
  struct MessageProperty {
    std::string_view name;
    std::string EzScene::*message;
  };
  static constexpr std::array<MessageProperty, 8> messageProperties = {{
      {"onStarted", &EzScene::onStarted},
      {"onStopped", &EzScene::onStopped},
      {"onUpdated", &EzScene::onUpdated},
      {"onPropertyChanged", &EzScene::onPropertyChanged},
      {"onKeyDown", &EzScene::onKeyDown},
      {"onKeyUp", &EzScene::onKeyUp},
      {"onPointerDown", &EzScene::onPointerDown},
      {"onPointerUp", &EzScene::onPointerUp},
  }};

  /// A disposed entity until the scene starts.
  engine::EntityPtr spriteEntity = engine::Entity::none();

  /// Has the script run the group of that name, with the scene's entity as its input.
  void emitMessage(const std::string& message);

 protected:
  void onStart() override;
  void onUpdate(double dt) override;
  void onStop() override;

 private:
  void listenToInput();
  void addPhysics(const engine::SceneInfo& info);
  void addProperties(const engine::SceneInfo& info);
  void fitToStage();
  template <typename Event>
  void relay(engine::Signal<Event>& signal, const std::string& message);
};

/// The bag of the nearest `EzScene` on `from` or above it. Never null: outside a scene it is an
/// empty bag that nobody else sees.
std::shared_ptr<engine::PropertyBag> sceneBag(const engine::EntityPtr& from);

}  // namespace ez
