// A tile strip: copies of scene objects, and empty spacers, laid end to end along one axis of its
// own entity. It drops the tiles that have passed and lays new ones on the side it travels toward.
// Its scroll manager makes it and moves it. Other children of its entity just ride along.
//
// Lengths are measured along the fill direction, in which tiles are laid "ahead". Running forward,
// tiles leave at the start position, where the strip was placed; running backward, they leave at
// the backward reference point, `minDistanceToCover` ahead of that.
#pragma once

#include <deque>
#include <optional>

#include "tumblewick/viraruDoz/ScrollManager.h"

namespace tumblewick::viraruDoz {

class Scrollable : public engine::Component {
 public:
  static constexpr std::string_view emptySpacePrefix = "**empty:";

  /// Throws a `DataError` for settings from which no strip can be built. It lays its first tiles
  /// when it is put on an entity, after its sprite.
  Scrollable(const std::shared_ptr<ScrollManager>& manager, StripSettings settings);

  engine::EntityPtr get_ent() const { return entity(); }
  const engine::SpritePtr& get_sprite() const { return _sprite; }
  void set_isActive(bool isActive) { _isActive = isActive; }

  /// One frame's move, in pixels along the axis.
  void updateScrollable(double delta);
  /// Lays tiles ahead for a positive distance and behind for a negative one, as far as they are
  /// missing. `leftover` is how much of the laid tiles has already passed.
  void setSequence(double distance, double leftover = 0);
  void resetPosition();
  /// Asked for by a listener while the strip is moving, the turn is made when that move is over.
  void onDirectionChange(ScrollDirection direction);

  // The steps of those. A `step` is +1 ahead and -1 behind.

  void checkPosInSequence(int step);
  void updatePosInSequence(int step);
  void removeExceedingTiles();
  std::vector<TileInfo> convertTilesToInfo(const std::vector<std::string>& tiles) const;
  static VisibilityStates getNewVisibilityStates() { return {}; }
  /// Changes the tile's flag, then tells its entity and the manager's listeners, if it has one.
  void setTileVisibilityState(ScrollableEvents event, TileInfo& tile,
                              const engine::SpritePtr& sprite);

 protected:
  void onAdded() override;
  /// A game's manager outlives its scene, and must not keep the tiles' pictures in memory.
  void onRemoved() override { _activeTiles.clear(); }

 private:
  enum class Side { Behind, Ahead };

  struct LaidTile {
    TileInfo* info = nullptr;  ///< One of `_bgInfos`.
    engine::SpritePtr sprite;  ///< Null for a spacer.
  };

  static constexpr int ended = -1;

  bool isForward() const { return _direction == ScrollDirection::Forward; }
  bool isHorizontal() const { return _settings.sens == ScrollSens::X; }
  bool isSequence() const { return _settings.type == ScrollType::Sequence; }
  int entryCount() const { return static_cast<int>(_bgInfos.size()); }
  /// +1 running forward, -1 running backward.
  int travel() const { return isForward() ? 1 : -1; }
  engine::AnimatedValue& axis() const { return isHorizontal() ? _sprite->x : _sprite->y; }
  /// How far the tile that leaves next reaches past the point at which tiles leave.
  double passed() const { return -travel() * _deplacement * _sequenceDirection; }
  const LaidTile& endTile(Side side) const;
  std::deque<int>& history(Side side);

  void move(double delta);
  void walk();
  void removePassedTiles();
  bool hasRunOut() const;
  TileInfo* nextEntry(Side side);
  engine::SpritePtr placeTile(const TileInfo& tile, Side side, double mirror);
  void drop(Side side);
  void raise(ScrollableEvents event, const engine::EntityPtr& about);

  std::weak_ptr<ScrollManager> _manager;
  StripSettings _settings;
  engine::SpritePtr _sprite = std::make_shared<engine::Sprite>();
  double _sequenceDirection;  ///< The fill direction: +1 toward larger coordinates.
  std::vector<TileInfo> _bgInfos;
  std::deque<LaidTile> _activeTiles;
  /// The entries of the tiles dropped ahead and behind, nearest first.
  std::deque<int> _forwardHistory;
  std::deque<int> _backwardHistory;

  int _nbPlayed = 0;
  int _posInSequence = 0;        ///< The next entry to lay, or `ended`.
  double _coveredDistance = 0;   ///< The far edge of the last tile, in the strip's coordinates.
  double _spriteSize = 0;        ///< The length of all the laid tiles.
  double _deplacement = 0;       ///< The displacement that `passed` reads.
  double _deplacementTotal = 0;  ///< The displacement from the start position.
  ScrollDirection _direction = ScrollDirection::Forward;
  std::optional<ScrollDirection> _awaitedTurn;
  std::optional<engine::Size> _sceneSize;
  bool _isActive = false;
  bool _isMoving = false;
};

}  // namespace tumblewick::viraruDoz
