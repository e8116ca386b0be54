/*
 * Builds a scene in `onStart` and from then on turns what happens to it into messages for its
 * script. The scene's file gives the names of those messages, and `relay` ties them to the signals
 * of the keyboard, the pointer and the property bags. Each message leaves through `emitMessage`,
 * which starts at the sprite entity, where the script lies. The order in `onStart` matters: names
 * come before listeners, and the world, the bag and the script come before the objects start.
 */
#include "ez/EzScene.h"

#include <algorithm>

#include "engine/System.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/ProjectConfig.h"
#include "engine/display/Keyboard.h"
#include "engine/display/Pointer.h"
#include "engine/display/Stage.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneScript.h"
#include "engine/scene/SceneSprite.h"
#include "ez/Nearest.h"

namespace ez {
namespace {

using namespace engine;

std::string propertyText(const SceneInfo& info, std::string_view name) {
  // A missing property reads as an empty text, which `relay` takes to mean that there is nothing
  // to send.
  const auto found = info.properties.find(name);
  return found != info.properties.end() ? found->second : std::string();
}

}  // namespace

void EzScene::emitMessage(const std::string& message) {
  // Sent upwards, the message meets the script on the sprite entity but does not go down to the
  // layers and objects.
  spriteEntity->sendUp(message, entity());
}

void EzScene::onStart() {
  System& system = System::current();
  const auto assets = entity()->findUp<AssetManager>();
  // Without an asset manager above it, the scene runs with an empty description instead of
  // failing.
  const SceneInfoPtr info = assets ? readScene(*assets, sceneName) : std::make_shared<SceneInfo>();
  // This must come before `listenToInput` and `addProperties`: `relay` connects nothing for a name
  // that is still empty.
  for (const auto& [name, message] : messageProperties) this->*message = propertyText(*info, name);
  listenToInput();

  const Rect camera = Rect::of(system.config().designSize());
  spriteEntity = entity()->emplaceChild<SceneSprite>(info, camera, opaque)->entity();
  // The world has to be in place before the actors start, because `Actor::makeBody` looks for it
  // once and does without a body if there is none.
  addPhysics(*info);
  addProperties(*info);
  if (system.config().scaleMode() != ProjectConfig::scaleWholeStage) {
    fitToStage();
    listen(system.stage().resized, [this] { fitToStage(); });
  }
  spriteEntity->emplace<SceneScript>(info);

  // The entities are started here and not left for later, so that `onStarted` goes to a scene
  // whose objects are ready.
  entity()->startNow();
  emitMessage(onStarted);
}

void EzScene::onUpdate(double /*dt*/) {
  emitMessage(onUpdated);
}

void EzScene::onStop() {
  emitMessage(onStopped);
}

void EzScene::listenToInput() {
  System& system = System::current();
  relay(system.keyboard().down, onKeyDown);
  relay(system.keyboard().up, onKeyUp);
  relay(system.pointer().down, onPointerDown);
  relay(system.pointer().up, onPointerUp);
}

void EzScene::addPhysics(const SceneInfo& info) {
  constexpr Point usual = PhysicsWorld::defaultGravity;
  // Each axis falls back by itself: if only `gravityY` is given, x keeps the default.
  const Point gravity{leadingNumber(propertyText(info, "gravityX")).value_or(usual.x),
                      leadingNumber(propertyText(info, "gravityY")).value_or(usual.y)};
  entity()->emplace<PhysicsWorld>(gravity);
}

void EzScene::addProperties(const SceneInfo& info) {
  const auto bag = entity()->emplace<PropertyBag>();
  // The walk begins at the scene entity, so it takes in the bag just added as well as those above,
  // the global one among them.
  for (EntityPtr at = entity(); at; at = at->parent()) {
    if (const auto watched = at->get<PropertyBag>()) relay(watched->changed, onPropertyChanged);
  }
  for (const auto& [name, text] : info.properties) {
    // Texts without a leading number, such as the names of messages, stay out of the bag.
    if (const auto number = leadingNumber(text)) bag->set(name, *number);
  }
}

void EzScene::fitToStage() {
  const auto sprite = spriteEntity->get<SceneSprite>();
  if (!sprite) return;
  const Size stage = System::current().stage().size();
  const Rect& camera = sprite->camera();
  // The smaller factor keeps the whole camera visible. A stage of 1000 by 600 and a camera of 500
  // by 400 give 2 and 1.5, so the scale is 1.5; the picture is 750 by 600 and is moved 125 to the
  // right and 0 down.
  const double scale = std::min(stage.width / camera.width, stage.height / camera.height);
  sprite->setPosition(
      {(stage.width - scale * camera.width) / 2, (stage.height - scale * camera.height) / 2});
  sprite->setScale(scale);
}

template <typename Event>
void EzScene::relay(Signal<Event>& signal, const std::string& message) {
  // The listener holds a copy of the name, so assigning the field later does not change what is
  // sent.
  if (!message.empty()) listen(signal, [this, message] { emitMessage(message); });
}

std::shared_ptr<PropertyBag> sceneBag(const EntityPtr& from) {
  return holderOf<EzScene>(from)->getOrAdd<PropertyBag>();
}

}  // namespace ez
