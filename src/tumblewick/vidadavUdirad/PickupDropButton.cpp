/*
 * Registers the button's template and, once started, lets the manager's selection signal decide
 * whether the button's sprite is visible.
 */
#include "tumblewick/vidadavUdirad/PickupDropButton.h"

#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"

namespace tumblewick::vidadavUdirad {

void PickupDropButton::describe(engine::Class<PickupDropButton>& type) {
  type.path("tumblewick.vidadavUdirad.PickupDropButton", "The template of the pick-up button.")
      .extends<engine::Button>();
}

void PickupDropButton::onStart() {
  Button::onStart();
  // Without a manager there is no signal to follow, and the visibility stays as it was.
  if (const auto& manager = VidadavUdiradManager::instance) {
    listen(manager->selectionEventSignal, [this](AirportWheelo wheelo) { onSelection(wheelo); });
  }
}

void PickupDropButton::onSelection(AirportWheelo wheelo) {
  entity()->get<engine::Sprite>()->visible = wheelo != AirportWheelo::Drone;
}

}  // namespace tumblewick::vidadavUdirad
