// The drone, who holds the list of materials to find. She turns what happens in the game into
// messages; how she then looks, and what she shows, is the script's business.
#pragma once

#include <string>

#include "tumblewick/vidadavUdirad/AirportObject.h"
#include "tumblewick/vidadavUdirad/AirportWheelo.h"
#include "tumblewick/vidadavUdirad/RunwayView.h"

namespace tumblewick::vidadavUdirad {

class Pipsy : public AirportCharacter {
 public:
  static void describe(engine::Class<Pipsy>& type);

  std::string onWin;
  std::string onSelect;
  std::string onUnselect;
  std::string onMoveLeft;
  std::string onMoveRight;
  std::string onStopMoving;

  void onSelection(AirportWheelo wheelo);
  /// The view has started to scroll, has turned back or has stopped. Ignored while she is selected.
  void move(Direction direction);
  void stopMoving();

 protected:
  void onStart() override;
  void onGameEvents(GameEvent event) override;

 private:
  bool followsView() const { return _isActive && !_isSelected; }

  bool _isSelected = false;
  bool _isActive = true;  ///< Until she has reported the win.
};

}  // namespace tumblewick::vidadavUdirad
