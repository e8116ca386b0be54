/*
 * Counts badges and converts the counts to and from the stored JSON record. Two tables drive the
 * work: storedParts ties a game to its field and class path, and badgeCounters ties a counter's
 * name to its member, so that reading, writing and checking walk the same lists. Sums are made in
 * double and clamped on the way back to 32 bits. A caller that must not lose stored data asks
 * isKeptWhole about the record before it saves over it what fromRecord returned.
 */
#include "tumblewick/GamesScore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace tumblewick {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* classField = "class";
constexpr const char* recordClass = "tumblewick.GamesScore";

struct StoredPart {
  Games game;
  const char* field;
  const char* classPath;
  bool isRequired;
};

// The spellings are those of the stored records. With another field name for a required part,
// fromRecord would refuse older records; with another class path it would still read them, but
// isKeptWhole would turn false.
constexpr std::array<StoredPart, 3> storedParts{{
    {Games::ZiruraDada, "RNRaceScore", "tumblewick.RhthmNRaceScore", true},
    {Games::ViraruDoz, "viraruDozScore", "tumblewick.ViraruDozScore", false},
    {Games::VidadavUdirad, "vidadavUdiradScore", "tumblewick.VidadavUdiradScore", true},
}};

using Limits = std::numeric_limits<std::int32_t>;

std::int32_t saturated(double count) {
  return static_cast<std::int32_t>(std::clamp<double>(count, Limits::min(), Limits::max()));
}

void increase(GameScore::Counter& counter, std::int32_t amount) {
  // An amount of 0 leaves a missing counter missing instead of making it 0. The sum is a double,
  // so 2147483647 + 1 is clamped and does not overflow.
  if (amount != 0) counter = saturated(static_cast<double>(counter.value_or(0)) + amount);
}

// A missing field stays none, while one that is present gives a number: -3 gives 0, 2.7 gives 2,
// 3000000000 gives 2147483647 and a text gives 0.
GameScore::Counter readCounter(const Json& part, std::string_view name) {
  const auto field = part.find(std::string(name));
  if (field == part.end()) return {};
  // A child is never shown a negative count.
  return field->is_number() ? saturated(std::max(0.0, field->get<double>())) : 0;
}

/// What a counter can hold as it is.
bool isWholeCount(const Json& field) {
  if (!field.is_number()) return false;
  const double count = field.get<double>();
  // 3 and 3.0 pass, but 3.5 does not, since reading would cut it to 3.
  return count >= 0 && count <= Limits::max() && count == std::trunc(count);
}

/// Whether an object holds no field but its own class path and those that `isKept` accepts.
template <typename Predicate>
bool holdsOnly(const Json& object, const char* classPath, const Predicate& isKept) {
  // An object without a class path passes too, since only the fields that are there are tested.
  return std::ranges::all_of(object.items(), [&](const auto& field) {
    return field.key() == classField ? field.value() == classPath
                                     : isKept(field.key(), field.value());
  });
}

}  // namespace

void GameScore::augmenterBadges(DifficultyLevel level) {
  // Index 0 of the table is the total, so the levels begin at 1.
  increase(this->*badgeCounters.at(1 + engine::ordinal(level)).member, 1);
  increase(nbBadges, 1);
}

void GameScore::add(const GameScore& other) {
  for (const auto& counter : badgeCounters) {
    increase(this->*counter.member, (other.*counter.member).value_or(0));
  }
}

GameScore GameScore::since(const GameScore& earlier) const {
  GameScore gained;
  for (const auto& counter : badgeCounters) {
    const double now = (this->*counter.member).value_or(0);
    // With 7 now and 5 before the gain is 2; with 3 now and 5 before it is 0, not -2. A missing
    // counter counts as 0 on both sides, so the result holds all four.
    gained.*counter.member = saturated(std::max(0.0, now - (earlier.*counter.member).value_or(0)));
  }
  return gained;
}

bool VidadavUdiradScore::validateScore() const {
  return nbBadges && nbBadgesEasy && nbBadgesMedium && nbBadgesHard;
}

const GameScore& GamesScore::of(Games game) const {
  if (game == Games::ZiruraDada) return RNRaceScore;
  if (game == Games::ViraruDoz) return viraruDozScore;
  return vidadavUdiradScore;
}

GameScore& GamesScore::of(Games game) {
  // The cast is legal because this overload runs on an object that is not const.
  return const_cast<GameScore&>(std::as_const(*this).of(game));
}

Json GamesScore::toRecord() const {
  Json record;
  record[classField] = recordClass;
  for (const StoredPart& stored : storedParts) {
    Json& part = record[stored.field];
    part[classField] = stored.classPath;
    for (const auto& counter : badgeCounters) {
      // A missing counter is left out rather than written as 0, so it is still missing when the
      // record is read back.
      if (const auto count = of(stored.game).*counter.member) {
        part[std::string(counter.name)] = *count;
      }
    }
  }
  return record;
}

std::optional<GamesScore> GamesScore::fromRecord(const Json& record) {
  GamesScore score;
  for (const StoredPart& stored : storedParts) {
    // On a record that is no object, find gives the end, so the required race part is missing and
    // the result is none.
    const auto part = record.find(stored.field);
    if (part == record.end() || !part->is_object()) {
      if (stored.isRequired) return {};
      continue;
    }
    for (const auto& counter : badgeCounters) {
      // This also overwrites the default 0 with none where the part lacks the counter.
      score.of(stored.game).*counter.member = readCounter(*part, counter.name);
    }
  }
  return score;
}

bool GamesScore::isKeptWhole(const Json& record) {
  const auto isKeptCounter = [](const std::string& name, const Json& count) {
    return std::ranges::any_of(badgeCounters,
                               [&](const BadgeCounter& counter) { return counter.name == name; }) &&
           isWholeCount(count);
  };
  const auto isKeptPart = [&](const std::string& name, const Json& part) {
    const auto* const stored = std::ranges::find_if(
        storedParts, [&](const StoredPart& each) { return name == each.field; });
    return stored != storedParts.end() && part.is_object() &&
           holdsOnly(part, stored->classPath, isKeptCounter);
  };
  return record.is_object() && holdsOnly(record, recordClass, isKeptPart);
}

}  // namespace tumblewick
