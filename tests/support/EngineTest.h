// The fixture of tests that need a running engine, on a fake host.
//
// The system is made when it is first needed. Before that a test adds its files to `host.assets`,
// its classes to `classes` and its settings to `config`. A problem that is reported and not taken
// fails the test.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/System.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Problem.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/SceneSprite.h"
#include "support/FakeHost.h"
#include "support/RecordingCanvas.h"

namespace support {

class EngineTest : public testing::Test {
 protected:
  static constexpr double frameSeconds = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  FakeHost host;
  /// The engine's own are in it already.
  engine::ClassRegistry classes;
  /// The game's stage and no scenes. The records of `host.assets` are added to it.
  Json config;

  engine::System& system();
  const engine::EntityPtr& root() { return system().root(); }
  /// Ends the system as quitting does. The next use makes another, on the same host.
  void quit();

  /// The root's asset manager.
  engine::AssetManager& assets();
  /// Loads every pack that is not held, without a frame going by.
  void loadPacks();

  void step(int frames = 1, double dt = frameSeconds);
  /// The fewest frames that last so long.
  void wait(double seconds);
  RecordingCanvas draw();

  /// In world coordinates.
  void press(engine::Point at);
  void moveTo(engine::Point at);
  void release(engine::Point at);
  void click(engine::Point at);

  /// Those reported since the last call.
  std::vector<std::string> takeProblems();

  /// Loads the packs and starts a scene below the root: an entity with a property bag, whose child
  /// holds the scene sprite and the script. `xml` is a scene file, or what lies inside `<scene>`.
  std::shared_ptr<engine::SceneSprite> buildScene(std::string_view xml);
  /// An object of the scene that was built last, and its sprite. They throw if there is none.
  engine::EntityPtr object(std::string_view name) const;
  engine::SpritePtr sprite(std::string_view name) const;
  /// Has that scene's script run a group, on the named object or else on the scene's entity.
  void send(std::string_view message, std::string_view objectName = {});

 private:
  engine::Point toPixel(engine::Point world);

  std::vector<std::string> _problems;
  engine::ProblemCatcher _catcher;
  std::unique_ptr<engine::System> _system;
  std::shared_ptr<engine::SceneSprite> _scene;
};

}  // namespace support
