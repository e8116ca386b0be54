/*
 * Decides at its start whether an arrow stays, then registers and places it. The checks come
 * before the base class's start, so an arrow that is turned away never runs that.
 */
#include "tumblewick/GUIArrow.h"

#include "tumblewick/Controller.h"
#include "tumblewick/Device.h"
#include "tumblewick/GUIManager.h"

namespace tumblewick {

void GUIArrow::describe(engine::Class<GUIArrow>& type) {
  type.path("tumblewick.GUIArrow", "An on-screen arrow button.").extends<GameObject>();
  type.property("isMobileKey", &GUIArrow::isMobileKey,
                "Made for touch. Every device counts as one, so any other arrow removes itself.");
  type.property("arrowDirection", &GUIArrow::arrowDirection, "The direction that it stands for.");
  type.message("onPressedRightInput", &GUIArrow::onPressedRightInput,
               "When it was the right answer.");
  type.ignored("onKeyPressed").ignored("onKeyReleased");
}

void GUIArrow::onStart() {
  if (isMobileKey != isMobile) return entity()->dispose();

  const auto guiManager = Controller::get_guiManager();
  // Registration comes before the request for a place, and a refusal ends the start here.
  if (guiManager && !guiManager->saveRef(arrowDirection, shared(this))) return entity()->dispose();
  const auto place = guiManager ? guiManager->getArrowLoc(arrowDirection) : std::nullopt;

  GameObject::onStart();
  // The place is applied last, over the position that the sprite has after the base start.
  if (place && _sp) _sp->setPosition(*place);
}

}  // namespace tumblewick
