// Makes up the road of a race, as a list of the names of its tiles from the start to the finish,
// and remembers the last one so that a child can try the same road again.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tumblewick::ziruraDada {

using TileNames = std::vector<std::string>;

class RaceScriptManager {
 public:
  RaceScriptManager() = delete;

  // Templates of the race scene.
  static constexpr const char* leftTurnTrackName = "WRIII_G1_track_left";
  static constexpr const char* rightTurnTrackName = "WRIII_G1_track_right";
  static constexpr const char* trackHoleName = "WRIII_G1_track_hole";
  static constexpr const char* trackNarrowName = "WRIII_G1_track_narrow";
  static constexpr const char* finishLineName = "WRIII_G1_track_finish10UL";

  /// A flag of the global bag. A script stores false there to have the last road once more.
  static constexpr const char* createNewTrackGlobalScenePropertyName = "RNRace_useNewTrack";

  static inline std::optional<TileNames> lastSequence;

  /// The obstacles that the race's level always has, topped up to `nbObstacles` from `trackNames`,
  /// shuffled and spaced out by straights. Needs a race manager that has read its level. Throws a
  /// `DataError` if the list cannot top them up.
  static TileNames generateRaceTiles(const TileNames& trackNames, int nbObstacles,
                                     const std::string& straightName, int nbLeadIn = 0);

  /// Throws the `DataError` "Class cast error" unless the global bag holds the flag as a Boolean.
  static bool shouldReuseTrack();

  /// Empties the list.
  static TileNames randomizeArray(TileNames& names);

  /// Shows one obstacle of the list twice, between copies of the list's first tile. Empty once the
  /// steps have come to the list's last name.
  static TileNames generateTutorialRaceTilesByPart(const TileNames& trackNames, std::size_t step);
};

}  // namespace tumblewick::ziruraDada
