// The fixture of the shell's tests: the entry component on a fake host, with a stand-in game in
// the race's place.
#pragma once

#include <string>

#include "ez/fixture/StoryTest.h"
#include "tumblewick/Controller.h"
#include "tumblewick/GUIManager.h"

namespace tumblewick {

using ez::Texts;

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

class ShellTest : public ez::StoryTest {
 protected:
  ShellTest();
  ~ShellTest() override { shutDown(); }

  /// The pack "base" is always loaded.
  void enter(const std::string& scene) override;
  /// Launches a scene of the stand-in game.
  void play(const std::string& xml);
  void shutDown();

  static Controller& controller() { return *Controller::instance; }
};

}  // namespace tumblewick
