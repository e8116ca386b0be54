// How the airport's actions find the game. Each lookup gives null where there is nothing to find.
#pragma once

#include <memory>
#include <string>

#include "tumblewick/vidadavUdirad/Mosko.h"
#include "tumblewick/vidadavUdirad/PickupDropButton.h"
#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"

namespace tumblewick::vidadavUdirad::actions {

inline std::string pathOf(const char* action) {
  return std::string("tumblewick.vidadavUdirad.actions.") + action;
}

/// The manager, once it has built its game.
inline std::shared_ptr<VidadavUdiradManager> builtGame() {
  const auto& manager = VidadavUdiradManager::instance;
  return manager && manager->isSetUp() ? manager : nullptr;
}

inline std::shared_ptr<Mosko> bulldozer() {
  const auto game = builtGame();
  return game ? game->get_mosko() : nullptr;
}

/// The material that a pick-up button is for.
inline std::shared_ptr<Materiau> materiauOfButton(const engine::EntityPtr& input) {
  const auto button = input->get<PickupDropButton>();
  const auto item = button ? button->linkItem.lock() : nullptr;
  return item ? item->entity()->get<Materiau>() : nullptr;
}

}  // namespace tumblewick::vidadavUdirad::actions
