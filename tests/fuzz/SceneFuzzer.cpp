/*
 * Reads the bytes as a scene, builds it in a sandbox with the engine's and the ez classes
 * registered, sends the name of each group to it and plays some frames.
 */
#include "engine/scene/EngineClasses.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneScript.h"
#include "engine/scene/SceneSprite.h"
#include "ez/Classes.h"
#include "fuzz/Fuzzer.h"

/// Also builds the scene and runs each of its groups.
void fuzz::feed(std::string_view bytes) {
  using namespace engine;
  // No images are at hand, so each one asked about is said to measure 10 by 10.
  const auto scene = parseScene(bytes, "fuzz.scene", [](const auto&) { return Size{10, 10}; });

  ClassRegistry classes;
  registerEngineClasses(classes);
  ez::registerClasses(classes);
  Sandbox sandbox(std::move(classes));
  const auto entity = sandbox.system.root()
                          ->emplaceChild<SceneSprite>(scene, Rect{0, 0, 1024, 768}, true)
                          ->entity();
  entity->emplace<SceneScript>(scene);
  entity->startNow();
  for (const GroupInfo& group : scene->groups) entity->send(group.name, entity);
  sandbox.play();
}
