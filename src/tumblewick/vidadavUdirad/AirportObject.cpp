/*
 * Ties the airport's objects to their manager when they start, and gives them one way to fail when
 * the scene lacks something that they need. A derived start calls this one first, and can then use
 * `_manager` without a check. Missing clips and labels are reported through the same exception as
 * a missing manager.
 */
#include "tumblewick/vidadavUdirad/AirportObject.h"

#include "engine/core/Problem.h"
#include "engine/core/Text.h"
#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"

namespace tumblewick::vidadavUdirad {

void AirportObject::onStart() {
  GameObject::onStart();
  const auto& manager = VidadavUdiradManager::instance;
  // The instance is static, so being there is not enough: it may not have started yet, or may
  // already be disposed.
  if (!manager || !manager->hasStarted() || manager->isDisposed()) {
    throwLacking("a VidadavUdiradManager before it in the scene");
  }
  _manager = manager;
}

void AirportObject::throwLacking(const std::string& what) const {
  throw engine::DataError(info->origin + ": " + engine::inQuotes(info->name) + " needs " + what);
}

void AirportObject::requireLabel(const std::shared_ptr<engine::MovieSprite>& clip,
                                 std::string_view label) const {
  // The clip is tested first, because its symbol is read next. A label at position 0 counts as
  // found.
  if (!clip || clip->symbol()->labelPosition(label) < 0) {
    throwLacking("a movie clip with the label " + engine::inQuotes(label));
  }
}

void AirportCharacter::describe(engine::Class<AirportCharacter>& type) {
  type.path("tumblewick.vidadavUdirad.AirportCharacter", "A character that the child can press.")
      .extends<GameObject>()
      .hidden();
  type.message("onTouchDown", &AirportCharacter::onTouchDown, "A finger presses on it.");
  type.message("onTouchUp", &AirportCharacter::onTouchUp, "A finger is lifted from it.");
  type.message("onMouseDown", &AirportCharacter::onMouseDown, "The mouse is pressed on it.");
  type.message("onMouseUp", &AirportCharacter::onMouseUp, "The mouse is released on it.");
}

}  // namespace tumblewick::vidadavUdirad
