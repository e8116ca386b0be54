// A picture that scrolls with the race: a piece of road, of grass or of the scenery. A
// `ScrollManager` makes it, anchored at its centre, and from then on it moves itself.
//
// A road tile with an obstacle also runs its type's track actions as the vehicle advances into it.
// While it waits for the child's arrow it holds the vehicle straight and defers what comes due;
// after the right arrow it catches up.
#pragma once

#include <deque>
#include <memory>
#include <span>

#include "tumblewick/ziruraDada/RaceObject.h"

namespace tumblewick::ziruraDada {

class Car;

class Bg : public RaceObject {
 public:
  static void describe(engine::Class<Bg>& type);

  TrackSpecialType specialType = TrackSpecialType::Regular;

  bool isTriggered = false;  ///< It has opened its reaction window.
  bool isSuccess = false;    ///< The manager has had the right arrow for it.

  /// A factor on the race's speed.
  double set_speedRate(double rate) { return _speedRate = rate; }

  // These need the tile started.

  double topEdge() const { return _sp->y.get() - info->height / 2; }
  double bottomEdge() const { return _sp->y.get() + info->height / 2; }
  /// The vehicle's advance into the tile: negative while the tile is still ahead of it.
  double getCarYLocInBg() const;
  /// The advance at which the first deferred action, or else the next one, comes due; 0 with none.
  double get_triggerDiffY() const;

  /// Catches up (French "rattraper") on the deferred actions: each starts as far in as the road
  /// has come meanwhile.
  void rattraperMissedObstacles();
  /// Forgets that it was reached, so that it can be driven again after a rewind.
  void reset();

  /// The value `diffY` pixels along a straight ramp of `lengthInPx`.
  static double getNewFloatVal(double initVal, double endVal, double lengthInPx, double diffY);

 protected:
  void onStart() override;
  void onUpdate(double dt) override;
  void onRaceEvents(RaceEvent event, const RaceEventInfos& infos) override;

 private:
  void runDueActions(Car& car);
  void perform(const TrackAction& action, Car& car);
  void defer(const TrackAction& action, Car& car);
  void catchUp(TrackAction action, double passedPx, Car& car);

  std::span<const TrackAction> _trackActions;  ///< Those still to run.
  std::deque<TrackAction> _missedActions;
  bool _isMoving = false;
  double _speedRate = 1;
  std::weak_ptr<Car> _carRef;
};

}  // namespace tumblewick::ziruraDada
