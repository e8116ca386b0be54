// The title's loading bar. Once `InitMenuLoadingBar` has started it, it loads what the menu needs,
// uncovers its sprite from the left meanwhile, and writes the percentage as "loadingStatus". If a
// pack fails to load, the bar stays where it is.
#pragma once

#include <optional>
#include <string>

#include "ez/Actor.h"
#include "tumblewick/Games.h"

namespace tumblewick {

class MenuLoadingBar : public ez::Actor {
 public:
  static void describe(engine::Class<MenuLoadingBar>& type);

  std::string loadIfNotStandAloneScene = "MenuScene";
  std::string onCompleteLoading;
  /// None after the host has named a game that does not exist.
  std::optional<Games> gameSelector = Games::ZiruraDada;

  /// Where `MenuBarSceneChanger` goes; empty until `init`.
  std::string sceneToChangeTo;

  void init();

 private:
  void loadProgress(double fraction);
  void loadSuccess();
};

}  // namespace tumblewick
