/*
 * Runs an engine by hand for tests, with no real window, clock or files. Most methods reach the
 * engine through `system`, which builds it on first use, so even a harmless call fixes the
 * settings for good until `quit`. Frames pass only when stepped, pointer positions are converted
 * from world to pixels, and problems are collected as they are reported.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <stdexcept>

#include "engine/assets/ProjectConfig.h"
#include "engine/display/Pointer.h"
#include "engine/display/Stage.h"
#include "engine/scene/EngineClasses.h"
#include "engine/scene/PropertyBag.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneScript.h"

namespace support {

using namespace engine;

EngineTest::EngineTest()
    : config{{"width", 1024},    {"height", 768},  {"maxWidth", 1364},
             {"maxHeight", 768}, {"scaleMode", 1}, {"analytics_id", "WR-12345678-1"}},
      _catcher([this](const std::string& text) { _problems.push_back(text); }) {
  registerEngineClasses(classes);
}

EngineTest::~EngineTest() {
  // Quitting comes before the check, so problems reported during the teardown count as well.
  quit();
  EXPECT_THAT(_problems, testing::IsEmpty());
}

System& EngineTest::system() {
  if (!_system) {
    // A copy, so `config` stays as the test wrote it and an engine made after `quit` picks up the
    // asset records afresh.
    Json whole = config;
    whole["assets"].update(host.assets.records());
    _system =
        std::make_unique<System>(host.services(), ProjectConfig::parse(whole.dump()), classes);
  }
  return *_system;
}

void EngineTest::quit() {
  // The scene goes first, so the fixture does not keep it alive beyond its system.
  _scene.reset();
  _system.reset();
}

AssetManager& EngineTest::assets() {
  return *root()->getOrAdd<AssetManager>();
}

void EngineTest::loadPacks() {
  for (const auto& pack : system().config().packNames()) {
    if (!host.assets.held.contains(pack)) assets().load(pack);
  }
  // Answers the requests made above at once, instead of at the next frame.
  host.assets.deliver();
}

void EngineTest::step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) system().update(dt);
}

void EngineTest::wait(double seconds) {
  constexpr double rounding = 1e-9;
  // Division may land a hair above a whole number and `ceil` would then add a frame. The small
  // allowance keeps 0.25 seconds at 15 frames, while 0.01 seconds still takes 1.
  step(static_cast<int>(std::ceil(seconds / frameSeconds - rounding)));
}

RecordingCanvas EngineTest::draw() {
  RecordingCanvas canvas;
  system().draw(canvas);
  return canvas;
}

Point EngineTest::toPixel(Point world) {
  return system().stage().viewport().apply(world);
}

void EngineTest::press(Point at) {
  system().pointer().submitDown(toPixel(at));
}

void EngineTest::moveTo(Point at) {
  system().pointer().submitMove(toPixel(at));
}

void EngineTest::release(Point at) {
  system().pointer().submitUp(toPixel(at));
}

void EngineTest::click(Point at) {
  // Both events are submitted with no frame between them.
  press(at);
  release(at);
}

std::vector<std::string> EngineTest::takeProblems() {
  return std::exchange(_problems, {});
}

std::shared_ptr<SceneSprite> EngineTest::buildScene(std::string_view xml) {
  // The packs must be there before parsing, which asks for picture sizes. A picture that is not
  // loaded gets an empty size.
  loadPacks();
  const AssetManager& loaded = assets();
  std::string file(xml);
  if (file.find("<scene") == std::string::npos) file = "<scene>" + file + "</scene>";
  const auto info = parseScene(file, "test.scene", [&](const std::string& image) {
    const auto texture = loaded.texture(image);
    return texture ? texture->size() : Size{};
  });

  const auto entity = root()->emplaceChild<PropertyBag>()->entity();
  _scene = entity->emplaceChild<SceneSprite>(info, Rect::of(system().config().designSize()), true);
  _scene->entity()->emplace<SceneScript>(info);
  // Started at once, so the caller can use the scene without stepping a frame.
  entity->startNow();
  return _scene;
}

EntityPtr EngineTest::object(std::string_view name) const {
  auto found = _scene ? _scene->object(name) : nullptr;
  if (!found) throw std::out_of_range("the scene has no object " + std::string(name));
  return found;
}

SpritePtr EngineTest::sprite(std::string_view name) const {
  auto found = object(name)->get<Sprite>();
  if (!found) throw std::out_of_range(std::string(name) + " has no sprite");
  return found;
}

// Needs a scene from `buildScene`, as `_scene` is used unchecked. Without a name the group runs on
// the parent entity, the one with the property bag.
void EngineTest::send(std::string_view message, std::string_view objectName) {
  const auto script = _scene->entity();
  script->sendUp(message, objectName.empty() ? script->parent() : object(objectName));
}

}  // namespace support
