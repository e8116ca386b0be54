// One speed for any number of tile strips, which it moves every frame. It must be added to an
// entity that lies inside a scene, because strips make their tiles from that scene's objects.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneSprite.h"
#include "tumblewick/viraruDoz/ScrollTypes.h"

namespace tumblewick::viraruDoz {

class Scrollable;

class ScrollManager : public engine::Component {
 public:
  explicit ScrollManager(double initialSpeed = 0);

  /// Pixels per second, before each strip's own factor. There is no pause but a speed of 0.
  engine::AnimatedValue speed;
  /// With the tile's entity, the strip's or, for TileRemoved, null.
  engine::Signal<ScrollableEvents, engine::EntityPtr> scrollableEventsSignal;
  /// The speed has become other than 0, with the other sign.
  engine::Signal<ScrollDirection> directionChangeSignal;

  /// Builds a strip with its first tiles. The caller puts the entity in the scene, and where it
  /// places its sprite is the strip's start position. Throws a `DataError` if it cannot be built.
  engine::EntityPtr addScrollable(StripSettings settings);

  void playAll();
  /// Puts every strip back on its start position and on the beginning of its list.
  void resetPosition();

  /// The value takes each new speed, from the next change on.
  ScrollManager& syncSpeedWithAnimatedFloat(const std::shared_ptr<engine::AnimatedValue>& value);
  ScrollManager& unsyncSpeedWithAnimatedFloat(const std::shared_ptr<engine::AnimatedValue>& value);

  bool get_isPaused() const { return !_isActive || _speed == 0; }
  ScrollDirection get_direction() const;
  std::shared_ptr<engine::SceneSprite> get_sceneSp() const { return _sceneSp.lock(); }

 protected:
  void onAdded() override;
  void onUpdate(double dt) override;

 private:
  struct Entry {
    std::shared_ptr<Scrollable> scrollable;
    double speedFactor = 0;
  };

  void set_internalSpeed(double value);

  std::vector<std::weak_ptr<engine::AnimatedValue>> _syncedFloats;
  engine::SnapshotList<Entry> _scrollables;
  std::weak_ptr<engine::SceneSprite> _sceneSp;
  double _speed = 0;
  bool _isActive = false;
  int _initDirection = 0;    ///< The sign of the first speed that was not 0.
  int _activeDirection = 0;  ///< The sign of the latest.
};

}  // namespace tumblewick::viraruDoz
