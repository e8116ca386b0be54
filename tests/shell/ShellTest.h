// The fixture of the shell's tests: the entry component on a fake host, with a stand-in game in
// the race's place. Scripts tell the test what ran with `<test.Note text="..."/>`.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/PropertyBag.h"
#include "support/EngineTest.h"
#include "tumblewick/Controller.h"
#include "tumblewick/GUIManager.h"

namespace tumblewick {

using Texts = std::vector<std::string>;

/// Notes every event and arrow that it gets, and lays open what a game's manager inherits.
class StubManager : public GameManager {
 public:
  static void describe(engine::Class<StubManager>& type);
  static inline std::shared_ptr<StubManager> instance;

  using GameManager::awardBadge;
  using GameManager::readDifficulty;

  std::shared_ptr<GUIManager> get_guiManager() const override;
  void onKeyDown(ArrowInput arrow) override;

 protected:
  void onAdded() override { instance = shared(this); }
  void onGameEvents(GameEvent event) override;
};

class ShellTest : public support::EngineTest {
 protected:
  /// The pack "base" is always loaded. Its movie library "movies" has the symbol "clip": 100 frames
  /// at 10 a second, with the label "middle" on frame 50.
  ShellTest();
  ~ShellTest() override { shutDown(); }

  /// `xml` is what lies inside `<scene>`, whose group "begin" runs when it starts.
  void addScene(const std::string& name, const std::string& xml, const std::string& pack = "base");
  /// Runs the application until that scene has started.
  void launch(const std::string& scene);
  /// Launches a scene of the stand-in game.
  void play(const std::string& xml);
  void shutDown();

  Texts sceneStack();
  /// These three are about the top scene.
  engine::EntityPtr find(std::string_view objectName);
  void run(std::string_view group, std::string_view objectName = {});
  engine::BagValue sceneValue(std::string_view key);

  /// Those made since the last call. One made on a named object ends in that name.
  static Texts takeNotes();
  static Controller& controller() { return *Controller::instance; }

 private:
  std::shared_ptr<engine::SceneSprite> topSprite();
};

}  // namespace tumblewick
