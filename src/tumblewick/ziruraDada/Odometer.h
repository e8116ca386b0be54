// How far the race has come along its road, in pixels, and how far back a rewind has to go.
#pragma once

namespace tumblewick::ziruraDada {

class Odometer {
 public:
  void setTrackLength(double length) { _trackLength = length; }
  /// Negative while the road rolls back.
  void travel(double distance) { _totalTraveledDistance += distance; }
  /// The share of the road that lies behind.
  double progress() const { return _trackLength > 0 ? _totalTraveledDistance / _trackLength : 0; }

  void rewindBy(double distance) { _rewindToTargetDistance = _totalTraveledDistance - distance; }
  bool hasRewound() const { return _totalTraveledDistance <= _rewindToTargetDistance; }

 private:
  double _trackLength = 0;
  double _totalTraveledDistance = 0;
  double _rewindToTargetDistance = 0;
};

}  // namespace tumblewick::ziruraDada
