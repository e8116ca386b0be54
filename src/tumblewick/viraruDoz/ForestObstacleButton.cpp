/*
 * Chooses the state of an obstacle's picture from the phase of the game and the bar's history.
 * During setup and travelling back it shows "info" and leaves the pointer setting alone. Otherwise
 * wasPicked decides between "default", which takes the pointer, and "off", which doesn't.
 */
#include "tumblewick/viraruDoz/ForestObstacleButton.h"

#include <algorithm>

#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {

void ForestObstacleButton::describe(engine::Class<ForestObstacleButton>& type) {
  type.path("tumblewick.viraruDoz.ForestObstacleButton",
            "The template of an obstacle's card and button, with the states info, default and off.")
      .extends<GameObject>();
  type.property("obstacleNo", &ForestObstacleButton::obstacleNo, "The obstacle that it shows.");
  type.message("onShowButtonWhileSetup", &ForestObstacleButton::onShowButtonWhileSetup,
               "The bar adds it as a card.");
  type.message("onHideButtonWhileTravelling", &ForestObstacleButton::onHideButtonWhileTravelling,
               "The bar lets go of that card, for the script to take it away.");
}

void ForestObstacleButton::onStart() {
  GameObject::onStart();
  _sp->setAnchor({info->width / 2, info->height / 2});

  const auto& game = ViraruDozManager::instance;
  // Without a game the phase is nullopt, which equals neither phase below, so the picture becomes
  // an answer button.
  const auto phase = game ? game->get_gamePhase() : std::nullopt;
  std::string_view look = "info";
  if (phase != ViraruDozPhase::Setup && phase != ViraruDozPhase::TravellingBack) {
    _sp->pointerEnabled = !wasPicked();
    look = _sp->pointerEnabled ? "default" : "off";
  }
  if (_objectSprite) _objectSprite->loop(look);
}

bool ForestObstacleButton::wasPicked() const {
  // The bar is sought among the ancestors, so the button must be attached before it starts, or it
  // counts as not picked.
  const auto bar = entity()->findUp<ObstaclesButtonManager>();
  return bar && std::ranges::count(bar->get_history(), obstacleNo) > 0;
}

}  // namespace tumblewick::viraruDoz
