/*
 * Builds a state name from the fields and runs that state on the sprite. Whenever a state is
 * shown, setMateriauPos follows, because the material has to go into the clip that is first in the
 * sprite at that moment.
 */
#include "tumblewick/vidadavUdirad/MoskoLook.h"

#include "tumblewick/vidadavUdirad/Materiau.h"

namespace tumblewick::vidadavUdirad {

bool MoskoLook::isMovingState(std::string_view name) {
  return name.find("_anim") != std::string_view::npos;
}

// A pick-up overrides the rest: with isPickingUp set, "face" gives "face_pickup" even if materiau
// is 2 and isMoving is true. Otherwise "_high" comes before "_anim", the order that missingState
// also checks.
std::string MoskoLook::getStateName(MoskoState state) const {
  std::string name(engine::nameOf(state));
  if (isPickingUp) return name + "_pickup";
  if (materiau != 0) name += "_high";
  if (isMoving) name += "_anim";
  return name;
}

std::optional<std::string> MoskoLook::missingState() const {
  for (const std::string_view facing : namesOf(MoskoState{})) {
    for (const char* doing : {"", "_anim", "_high", "_high_anim", "_pickup"}) {
      auto name = std::string(facing) + doing;
      if (!sprite->hasState(name)) return name;
    }
  }
  return std::nullopt;
}

void MoskoLook::updateAnimState() const {
  if (isPickingUp) {
    sprite->play(getStateName(activeState));
    setMateriauPos();
  } else {
    showFrom(activeState);
  }
}

void MoskoLook::showFrom(MoskoState state) const {
  sprite->loop(getStateName(state));
  setMateriauPos();
}

void MoskoLook::setMateriauPos() const {
  if (materiau == 0) return;
  Materiau::showInLayer(engine::MovieSprite::firstIn(sprite->entity()), materiauxLayerName,
                        materiau);
}

}  // namespace tumblewick::vidadavUdirad
