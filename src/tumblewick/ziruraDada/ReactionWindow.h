// The time in which the child must answer an obstacle: which arrow is wanted, for which tile, and
// how far the road must roll back for another try.
#pragma once

#include <memory>
#include <optional>

#include "tumblewick/ArrowInput.h"

namespace tumblewick::ziruraDada {

class Bg;
class Car;

class ReactionWindow {
 public:
  /// `obstacle` may be null.
  void open(ArrowInput expectedInput, const std::shared_ptr<Bg>& obstacle);
  /// The obstacle stays known until `pass`.
  void close() { _expectedInput.reset(); }

  bool isOpen() const { return _expectedInput.has_value(); }
  bool expects(ArrowInput arrow) const { return _expectedInput == arrow; }

  /// Lets the obstacle's tile take the vehicle through, and forgets it.
  void pass();
  /// Keeps the tile holding the vehicle.
  void miss() const;

  /// In pixels: to well before the obstacle or, with none known, to the start of `lastStraight`.
  /// With neither it is 0.
  double rewindDistance(const Car& car, const Bg* lastStraight) const;
  /// Closes the window, and has the obstacle's tile open another when it comes again. With no
  /// obstacle known the window stays as it is.
  void rearm();

 private:
  std::optional<ArrowInput> _expectedInput;
  std::weak_ptr<Bg> _obstacle;
};

}  // namespace tumblewick::ziruraDada
