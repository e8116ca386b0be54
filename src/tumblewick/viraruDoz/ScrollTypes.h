// The vocabulary of the tile-strip scroller.
#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/SceneInfo.h"

namespace tumblewick::viraruDoz {

/// Forward is the way of the first speed that was not 0, whatever its sign.
enum class ScrollDirection { Forward, Backward };
constexpr auto namesOf(ScrollDirection) {
  return engine::names("Forward", "Backward");
}

/// The axis ("sens") of a strip.
enum class ScrollSens { X, Y };
constexpr auto namesOf(ScrollSens) {
  return engine::names("X", "Y");
}

enum class ScrollType { Random, Sequence };
constexpr auto namesOf(ScrollType) {
  return engine::names("Random", "Sequence");
}

/// Which line of its tiles the axis of a horizontal strip runs along.
enum class ScrollTileAlign { TopOrLeft, Center, BottomOrRight };
constexpr auto namesOf(ScrollTileAlign) {
  return engine::names("TopOrLeft", "Center", "BottomOrRight");
}

/// Six events about a strip, then eight about a tile. The inner band is the scene, and the outer
/// band the widest view of it.
enum class ScrollableEvents {
  FirstSequenceTileRecreated,
  FirstSequenceTileReRemoved,
  TileRemoved,
  BackToStart,
  LastSequenceTileCreated,
  LastSequenceTileRemoved,
  TileEntersOuter,
  TileEntersOuterCompletely,
  TileEntersInner,
  TileEntersInnerCompletely,
  TileLeavesOuter,
  TileLeavesOuterCompletely,
  TileLeavesInner,
  TileLeavesInnerCompletely,
};
constexpr auto namesOf(ScrollableEvents) {
  return engine::names("FirstSequenceTileRecreated", "FirstSequenceTileReRemoved", "TileRemoved",
                       "BackToStart", "LastSequenceTileCreated", "LastSequenceTileRemoved",
                       "TileEntersOuter", "TileEntersOuterCompletely", "TileEntersInner",
                       "TileEntersInnerCompletely", "TileLeavesOuter", "TileLeavesOuterCompletely",
                       "TileLeavesInner", "TileLeavesInnerCompletely");
}

/// "Visible" follows a tile's leading edge through a band, and "fully visible" its trailing edge.
struct VisibilityStates {
  bool isVisibleOuter = false;
  bool isFullyVisibleOuter = false;
  bool isVisibleInner = false;
  bool isFullyVisibleInner = false;
};

/// One entry of a strip's list. The tiles that are laid from it share it.
struct TileInfo {
  engine::ObjectInfoPtr object;  ///< The template; null for a spacer.
  double size = 0;               ///< Pixels along the axis.
  int listeIndex = 0;
  VisibilityStates visibilityStates;
};

/// What a strip is made from. Lengths are pixels along its axis.
struct StripSettings {
  ScrollSens sens = ScrollSens::X;
  ScrollType type = ScrollType::Random;
  /// What stays laid when the strip turns. The backward reference point is this far ahead.
  double minDistanceToCover = 0;
  /// How far tiles are laid ahead of the start position, or behind the backward reference point.
  double maxDistanceToCover = 0;
  /// Not 0. With a negative one, tiles are laid toward larger coordinates.
  double speedFactor = -1;
  /// Names of the scene's objects, and spacers such as "**empty:650**".
  std::vector<std::string> tiles;
  ScrollTileAlign align = ScrollTileAlign::TopOrLeft;
  /// How far the outer band reaches beyond the inner one, on each side.
  double sceneOffset = 0;
  /// Dropped tiles come back in their order when the strip runs back over them.
  bool keepHistory = true;
  /// The passes of a Sequence strip.
  int playNbTime = 1;
  bool dispatchEventsToTiles = false;
  /// Mirrors every other tile.
  bool alternateScale = false;

  static constexpr int endless = -1;
};

}  // namespace tumblewick::viraruDoz
