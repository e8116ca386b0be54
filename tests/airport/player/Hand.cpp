/*
 * Finds the objects of the running game and gives their places on the screen, where the hand then
 * holds the pointer. Everything is read afresh at each call, so the answers follow the scrolling
 * view.
 */
#include "airport/player/Hand.h"

#include <algorithm>

#include "engine/display/Pointer.h"
#include "tumblewick/vidadavUdirad/PickupDropButton.h"

namespace airport {
namespace {

using engine::Point;

constexpr double leftmostPress = 10;
constexpr double rightmostPress = 1014;

}  // namespace

VidadavUdiradManager& game() {
  return *VidadavUdiradManager::instance;
}

std::vector<MateriauPtr> lyingMaterials() {
  std::vector<MateriauPtr> lying;
  // Materials lie in the same layer as the hole, so its siblings are searched and those of other
  // kinds skipped.
  for (const auto& object : game().get_trou()->entity()->parent()->children()) {
    if (auto material = object->get<Materiau>()) lying.push_back(std::move(material));
  }
  return lying;
}

MateriauPtr nearestMaterial(bool isToFind) {
  auto fitting = lyingMaterials();
  std::erase_if(fitting, [&](const auto& one) { return one->get_isToFind() != isToFind; });
  if (fitting.empty()) return nullptr;
  const Point mosko = middleOf(*game().get_mosko());
  // Distances are between middles on the screen, not between positions on the runway.
  return std::ranges::min(fitting, {},
                          [&](const auto& one) { return (middleOf(*one) - mosko).length(); });
}

MateriauPtr offeredMaterial() {
  const auto button = game().get_mosko()->get_pickupBtn();
  if (!button) return nullptr;
  return std::dynamic_pointer_cast<Materiau>(
      button->entity()->get<PickupDropButton>()->linkItem.lock());
}

Point middleOf(const tumblewick::GameObject& object) {
  const auto sprite = object.get_sprite();
  return sprite->toWorld().apply(sprite->ownBounds().center());
}

void Hand::steerTo(Point place) {
  const auto mosko = game().get_mosko();
  // While the game is not following the pointer, an old press is dropped, and a new one begins on
  // the bulldozer.
  if (!mosko->get_isCheckingPointerMovement()) letGo();
  // The press lands on the bulldozer, where there is never a button.
  if (!_driver.system().pointer().isDown()) _driver.down(middleOf(*mosko));
  // Only x is limited: 1500 becomes 1014, while y goes through unchanged.
  _driver.move({std::clamp(place.x, leftmostPress, rightmostPress), place.y});
}

}  // namespace airport
