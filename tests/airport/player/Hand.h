// What a player of the airport repair sees of the game, and does with the pointer.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "playthrough/player/Moves.h"
#include "tumblewick/vidadavUdirad/Mosko.h"
#include "tumblewick/vidadavUdirad/Trou.h"
#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"

namespace airport {

using namespace tumblewick::vidadavUdirad;
using MateriauPtr = std::shared_ptr<Materiau>;

/// These need a game in progress.
VidadavUdiradManager& game();
std::vector<MateriauPtr> lyingMaterials();
/// To the bulldozer, among those on the list or those not; null if there is none.
MateriauPtr nearestMaterial(bool isToFind);
/// The one that the pick-up button is for, or null.
MateriauPtr offeredMaterial();
/// Where the middle of the object's box is on the screen.
engine::Point middleOf(const tumblewick::GameObject& object);

class Hand {
 public:
  Hand(drive::Driver& driver, double hz) : _driver(driver), _hz(hz) {}

  /// Holds the pointer on the object, or as near to it as the screen allows. Takes no time.
  void steerTo(const tumblewick::GameObject& object) { steerTo(middleOf(object)); }
  void steerTo(engine::Point place);
  void letGo() { playthrough::letGo(_driver); }
  /// Lets go and taps the object, if it can be pressed now.
  bool tapIfThere(std::string_view name) { return playthrough::tapIfThere(_driver, name, _hz); }

 private:
  drive::Driver& _driver;
  double _hz;
};

}  // namespace airport
