// The three mini-games, and the names by which the content knows each.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Enum.h"

namespace tumblewick {

enum class Games {
  ZiruraDada,     ///< The rhythm race.
  ViraruDoz,      ///< The forest run.
  VidadavUdirad,  ///< The airport repair.
};
constexpr auto namesOf(Games) {
  return engine::names("ZiruraDada", "ViraruDoz", "VidadavUdirad");
}

struct GameInfo {
  Games game;
  std::string_view pack;
  std::string_view firstScene;
};

/// In the order of `Games`.
constexpr std::array<GameInfo, 3> allGames{{
    {Games::ZiruraDada, "game_ZiruraDada", "ziruraDadaLoader"},
    {Games::ViraruDoz, "game_ViraruDoz", "forestSplash"},
    {Games::VidadavUdirad, "game_VidadavUdirad", "vidadavUdiradSplash"},
}};

constexpr const GameInfo& infoOf(Games game) {
  return allGames.at(engine::ordinal(game));
}

}  // namespace tumblewick
