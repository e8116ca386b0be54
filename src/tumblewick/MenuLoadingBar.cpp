/*
 * Loads the menu's packs and turns the progress into a percentage and a partly uncovered sprite.
 * Control runs from init through repeated loadProgress calls to one loadSuccess, which makes the
 * selected game active and then emits the completion message. The values that the host may
 * override are settled in init, before loading begins.
 */
#include "tumblewick/MenuLoadingBar.h"

#include <array>
#include <cmath>

#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "ez/EzApp.h"
#include "tumblewick/Controller.h"
#include "tumblewick/LoadingStatus.h"

namespace tumblewick {
namespace {

constexpr const char* commonAssetPackName = "common";
constexpr std::array packsToLoad{commonAssetPackName, "menu"};
constexpr const char* hostGameKey = "game";

}  // namespace

void MenuLoadingBar::describe(engine::Class<MenuLoadingBar>& type) {
  type.path("tumblewick.MenuLoadingBar",
            "The title's bar: loads the menu's packs and shows how far.")
      .extends<ez::Actor>();
  type.property("loadIfNotStandAloneScene", &MenuLoadingBar::loadIfNotStandAloneScene,
                "The scene that MenuBarSceneChanger changes to.", engine::Names::Scene);
  type.message("onCompleteLoading", &MenuLoadingBar::onCompleteLoading,
               "When the packs have loaded.");
  type.property("gameSelector", &MenuLoadingBar::gameSelector,
                "The first active game, unless the host variable \"game\" names one.");
  type.ignored("isStandalone").ignored("delayBeforeSceneChangeInMs").ignored("onChangeSceneAction");
}

void MenuLoadingBar::init() {
  const auto assets = entity()->findUp<engine::AssetManager>();
  // Without an asset manager above it the bar does nothing at all, so no completion message
  // follows.
  if (!assets) return;

  setLoadingStatus(*entity(), 0);
  // An empty rectangle hides the whole sprite until the first progress arrives.
  if (const auto sprite = entity()->get<engine::Sprite>()) sprite->scissor = engine::Rect{};

  const auto hostGame = ez::globalBag(entity())->get(hostGameKey);
  // Only a value that is present overrides the game set in the scene file; an unknown one leaves
  // none selected.
  if (!engine::isAbsent(hostGame)) {
    gameSelector = Controller::getGameFromIndex(engine::toText(hostGame));
  }
  sceneToChangeTo = loadIfNotStandAloneScene;

  const auto load = assets->loadAll({packsToLoad.begin(), packsToLoad.end()});
  load.onProgress(guarded([this](double fraction) { loadProgress(fraction); }));
  after(load, [this] { loadSuccess(); });
}

void MenuLoadingBar::loadProgress(double fraction) {
  // Rounded up, so 0.421 shows as 43, and 100 can appear shortly before the load is over.
  setLoadingStatus(*entity(), std::ceil(fraction * 100));
  if (const auto sprite = entity()->get<engine::Sprite>()) {
    const engine::Size size = sprite->naturalSize();
    // A sprite 200 wide at 0.25 shows its left 50.
    sprite->scissor = engine::Rect{0, 0, size.width * fraction, size.height};
  }
}

void MenuLoadingBar::loadSuccess() {
  // The game is set before the message goes out, so that whatever the message starts already finds
  // it active.
  Controller::instance->set_activeGame({.progress = 1, .loaded = true, .game = gameSelector});
  emitMessage(onCompleteLoading);
}

}  // namespace tumblewick
