// The button that the bulldozer shows over itself for a thing within its reach. The script answers
// its click with `PickupDropItem`. It hides while the drone is selected.
#pragma once

#include <memory>

#include "engine/scene/Button.h"
#include "tumblewick/GameObject.h"
#include "tumblewick/vidadavUdirad/AirportWheelo.h"

namespace tumblewick::vidadavUdirad {

enum class PickupDropType { Pickup, Drop };

class PickupDropButton : public engine::Button {
 public:
  static void describe(engine::Class<PickupDropButton>& type);

  /// What a press acts on, and what it does.
  std::weak_ptr<GameObject> linkItem;
  PickupDropType type = PickupDropType::Pickup;

 protected:
  void onStart() override;

 private:
  void onSelection(AirportWheelo wheelo);
};

}  // namespace tumblewick::vidadavUdirad
