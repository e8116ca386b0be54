/*
 * Works out the whole look afresh from the pressed and hovered flags, at the start and at each
 * `updateLook`. The offset is set, not added, so repeated calls do not pile up.
 */
#include "engine/scene/Button.h"

#include "engine/display/ObjectSprite.h"

namespace engine {

void Button::describe(Class<Button>& type) {
  type.path("engine.Button", "Sinks while pressed, and shows the states up, hover and down.")
      .extends<Widget>();
  type.property("pressDistance", &Button::pressDistance, "How far it sinks.");
}

void Button::onStart() {
  Widget::onStart();
  updateLook();
}

void Button::updateLook() {
  if (const auto sprite = entity()->get<Sprite>())
    sprite->nudge.y = isPressed() ? pressDistance : 0;

  const auto states = entity()->get<ObjectSprite>();
  if (!states) return;
  std::string_view look = "up";
  // The later test wins: a pressed, hovered button shows "down", or stays at "hover" if it has no
  // such state.
  if (isHovered() && states->hasState("hover")) look = "hover";
  if (isPressed() && states->hasState("down")) look = "down";
  states->loop(look, /*restart=*/false);
}

}  // namespace engine
