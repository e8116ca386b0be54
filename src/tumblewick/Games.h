// The three mini-games, and the names by which the host and the content know each.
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
  std::string_view hostId;  ///< What the host variable "game" holds to mean this game.
  std::string_view pack;
  std::string_view firstScene;
};

/// In the order of `Games`.
constexpr std::array<GameInfo, 3> allGames{{
    {Games::ZiruraDada, "EG97NUfF9Y", "game_ZiruraDada", "ziruraDadaLoader"},
    {Games::ViraruDoz, "sO1Lvcxyi7", "game_ViraruDoz", "forestSplash"},
    {Games::VidadavUdirad, "YCMCTHmgJg", "game_VidadavUdirad", "vidadavUdiradSplash"},
}};

constexpr const GameInfo& infoOf(Games game) {
  return allGames.at(engine::ordinal(game));
}

}  // namespace tumblewick
