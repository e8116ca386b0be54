// The entry component. When it starts it puts the controller, and then the scene application, on
// its own entity, which is the root.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tumblewick/GameModule.h"

namespace tumblewick {

class Main : public engine::Component {
 public:
  static constexpr const char* titleScene = "loadMenuScene";

  /// A preview names another start scene, and the packs to load before it. If the scene belongs to
  /// a game, that game is active, as if it had been chosen in the menu.
  explicit Main(std::vector<GameModule> games, std::string startScene = titleScene,
                std::vector<std::string> packs = {});

 protected:
  void onStart() override;

 private:
  void activateGameOfStartScene() const;
  void startScenes() const;

  std::vector<GameModule> _games;
  std::string _startScene;
  std::vector<std::string> _packs;
};

}  // namespace tumblewick
