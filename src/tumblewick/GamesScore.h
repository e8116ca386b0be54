// The badge record: for each game, how many perfect runs the child has made, in all and at each
// level. It is stored whole, so its class paths and field names must never change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "tumblewick/DifficultyLevel.h"
#include "tumblewick/Games.h"

namespace tumblewick {

struct GameScore {
  /// None where a stored record lacks the counter.
  using Counter = std::optional<std::int32_t>;

  Counter nbBadges = 0;
  Counter nbBadgesEasy = 0;
  Counter nbBadgesMedium = 0;
  Counter nbBadgesHard = 0;

  /// Adds a badge (French: "increase badges"). A missing counter counts as 0; a full one stays so.
  void augmenterBadges(DifficultyLevel level);
  /// Adds all the badges of another record, by the same rules.
  void add(const GameScore& other);
  /// The badges that it holds beyond those of an earlier record.
  GameScore since(const GameScore& earlier) const;

  friend bool operator==(const GameScore&, const GameScore&) = default;
};

struct BadgeCounter {
  std::string_view name;
  GameScore::Counter GameScore::*member;
};

/// The total, then the levels in their order.
constexpr std::array<BadgeCounter, 4> badgeCounters{{
    {"nbBadges", &GameScore::nbBadges},
    {"nbBadgesEasy", &GameScore::nbBadgesEasy},
    {"nbBadgesMedium", &GameScore::nbBadgesMedium},
    {"nbBadgesHard", &GameScore::nbBadgesHard},
}};

struct RhthmNRaceScore : GameScore {
  bool validateScore() const { return true; }
};

struct ViraruDozScore : GameScore {};

struct VidadavUdiradScore : GameScore {
  /// Whether it holds all four counters.
  bool validateScore() const;
};

struct GamesScore {
  RhthmNRaceScore RNRaceScore;
  ViraruDozScore viraruDozScore;
  VidadavUdiradScore vidadavUdiradScore;

  GameScore& of(Games game);
  const GameScore& of(Games game) const;

  nlohmann::ordered_json toRecord() const;
  /// None for anything but a record with a race part and an airport part. One without a forest part
  /// gets one of zeros.
  static std::optional<GamesScore> fromRecord(const nlohmann::ordered_json& record);
  /// Whether a save of what `fromRecord` makes of it would write back all that it holds. It drops
  /// a fraction's part, reads a negative number or one that is no number as 0 and one too large as
  /// the largest, takes a forest part that is no object for one of zeros, and keeps no field but
  /// the parts, their counters and the right class paths. A missing part or counter loses nothing.
  static bool isKeptWhole(const nlohmann::ordered_json& record);

  friend bool operator==(const GamesScore&, const GamesScore&) = default;
};

}  // namespace tumblewick
