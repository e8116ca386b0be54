// How a mini-game plugs into the shell, which includes none of them. Each game has one function
// that gives its module, and the application lists those:
//
//   GameModule gameModule() {
//     return {.game = Games::ViraruDoz,
//             .registerClasses = registerClasses,
//             .manager = managerOf<ViraruDozManager>,
//             .reset = ViraruDozManager::resetStatics};
//   }
#pragma once

#include <memory>

#include "engine/scene/ClassRegistry.h"
#include "tumblewick/Games.h"

namespace tumblewick {

class GameManager;

struct GameModule {
  Games game;
  void (*registerClasses)(engine::ClassRegistry& registry);
  /// The manager of the last game scene that was built, or null.
  std::shared_ptr<GameManager> (*manager)();
  /// Puts everything static in the game back as it was at launch, when the application ends.
  void (*reset)();
};

/// A manager keeps a static `std::shared_ptr<Manager> instance`, which it sets in `onAdded`.
template <typename Manager>
std::shared_ptr<GameManager> managerOf() {
  return Manager::instance;
}

}  // namespace tumblewick
