/*
 * Makes a material ask for the bulldozer's pick-up button, or withdraw the request, as the
 * distance between them changes, and shows the picture of its type. Each update measures the
 * distance, and `_isPickupShown` remembers the last request, so that the bulldozer hears only of
 * changes.
 */
#include "tumblewick/vidadavUdirad/Materiau.h"

#include <cmath>

#include "tumblewick/Helpers.h"
#include "tumblewick/vidadavUdirad/Mosko.h"
#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"

namespace tumblewick::vidadavUdirad {

void Materiau::describe(engine::Class<Materiau>& type) {
  type.path("tumblewick.vidadavUdirad.Materiau", "The template of a material, and its place.")
      .extends<GameObject>();
  type.message("onSuccessPickup", &Materiau::onSuccessPickup,
               "It is on the list, and is about to be picked up.");
}

void Materiau::showInLayer(const std::shared_ptr<engine::MovieSprite>& clip,
                           std::string_view layerName, int type) {
  const auto layer = clip ? clip->layer(layerName) : nullptr;
  if (layer) Helpers::pauseOnLabel(layer->get<engine::MovieSprite>(), labelOf(type));
}

void Materiau::onStart() {
  AirportObject::onStart();
  // Must follow the base's start, which sets `_manager`.
  _moskoRef = _manager->get_mosko();
}

void Materiau::onGameEvents(GameEvent event) {
  if (event == GameEvent::Win) _isActive = false;
}

void Materiau::onUpdate(double dt) {
  AirportObject::onUpdate(dt);
  const auto mosko = _moskoRef.lock();
  // While the bulldozer is loaded, the last request stands as it was; the distance counts again
  // once it is empty.
  if (!_isActive || !mosko || mosko->get_isCarryingItem()) return;

  const engine::Point apart = _sp->position() - mosko->get_sprite()->position();
  // The limits differ at their ends: 149 across and 50 up or down is within reach, but 150 across
  // is not.
  if (std::abs(apart.x) < moskoMinRange && std::abs(apart.y) <= Mosko::frontalDistFromTrou) {
    showPickButton();
  } else {
    hidePickButton();
  }
}

void Materiau::showPickButton() {
  if (_isPickupShown) return;
  _isPickupShown = true;
  if (const auto mosko = _moskoRef.lock()) mosko->showPickupUI(shared(this));
}

void Materiau::hidePickButton() {
  if (!_isPickupShown) return;
  if (const auto mosko = _moskoRef.lock()) mosko->hidePickupUI(*this);
  _isPickupShown = false;
}

int Materiau::set_type(int val) {
  // Checked before anything changes: if the clip lacks the label, such as "m3" for type 3, this
  // throws, and the picture and `_activeType` stay as they were.
  requireLabel(_msp, labelOf(val));
  Helpers::pauseOnLabel(_msp, labelOf(val));
  return _activeType = val;
}

}  // namespace tumblewick::vidadavUdirad
