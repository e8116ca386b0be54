// What the playthroughs of the menu and the shared screens have in common.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/assets/AssetManager.h"
#include "playthrough/fixture/Playthrough.h"

namespace menu {

struct Game {
  const char* card;
  const char* name;  ///< The sound of it.
  const char* pack;
  const char* splash;
  const char* parents;
};

constexpr std::array<Game, 3> games{{
    {"raceCard", "vo/g1_vo01app", "game_ZiruraDada", "ziruraDadaLoader", "aodaModal"},
    {"forestCard", "vo/g3_vo01app", "game_ViraruDoz", "forestSplash", "forestaodaModal"},
    {"airportCard", "vo/g2_vo01app", "game_VidadavUdirad", "vidadavUdiradSplash",
     "airportaodaModal"},
}};
constexpr Game race = games[0];

class Arcade : public playthrough::Playthrough {
 protected:
  void enter(const Game& game) {
    tap(game.card);
    stepUntilScene(game.splash);
  }

  /// A tap, and then another on the same spot after `gapSeconds`.
  void tapTwice(const std::string& name, double gapSeconds) {
    stepSeconds(1);  // Until it has come to rest.
    const engine::Point spot = driver().find(name).value().middle();
    driver().tap(spot);
    stepSeconds(gapSeconds);
    driver().tap(spot);
  }

  bool isLoaded(const std::string& pack) {
    return driver().system().root()->findDown<engine::AssetManager>()->isLoaded(pack);
  }

  auto timesHeard(const std::string& sound) { return std::ranges::count(driver().sounds, sound); }
};

}  // namespace menu
