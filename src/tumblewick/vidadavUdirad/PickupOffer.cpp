/*
 * Holds the button's sprite and a weak link to its item. Showing an offer withdraws the one before
 * and stores the button's width, from which location later works out the place.
 */
#include "tumblewick/vidadavUdirad/PickupOffer.h"

#include <utility>

#include "tumblewick/vidadavUdirad/PickupDropButton.h"
#include "tumblewick/vidadavUdirad/Trou.h"

namespace tumblewick::vidadavUdirad {

void PickupOffer::show(const engine::EntityPtr& button, const std::shared_ptr<GameObject>& item) {
  withdraw();
  const auto behaviour = button->get<PickupDropButton>();
  if (!behaviour) return;
  behaviour->linkItem = item;
  behaviour->type = item->entity()->get<Trou>() ? PickupDropType::Drop : PickupDropType::Pickup;

  _item = item;
  _btnWidth = behaviour->info->width;
  _button = button->get<engine::Sprite>();
  _button->centerAnchor();
}

void PickupOffer::withdraw() {
  _item.reset();
  if (_button) std::exchange(_button, nullptr)->entity()->dispose();
}

engine::Point PickupOffer::location(const engine::Sprite& mosko, double side) const {
  // A button 70 wide gives a reach of 176. Facing left, it goes 176 left of the bulldozer's
  // position; facing right with an anchor x of 100, it goes 76 to the right.
  const double reach = moskoRealWidth - _btnWidth / 2;
  const engine::Point offset{side == -1 ? -reach : reach - mosko.anchorX.get(),
                             -mosko.anchorY.get() - diffHauteurBouton};
  return mosko.position() + offset;
}

}  // namespace tumblewick::vidadavUdirad
