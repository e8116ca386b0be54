/*
 * Passes three script actions on to the shared `Controller`. `ArrowKeyDown` emits its key on the
 * controller's key-down signal, for whatever listens there. The other two ask the controller for
 * its `GUIManager` on each run, and return at once when there is none.
 */
#include "tumblewick/actions/ArrowActions.h"

#include "tumblewick/Controller.h"
#include "tumblewick/GUIManager.h"

namespace tumblewick {

void ArrowKeyDown::describe(engine::Class<ArrowKeyDown>& type) {
  type.path("tumblewick.actions.ArrowKeyDown", "Gives the game an arrow input.")
      .extends<engine::Action>();
  type.property("key", &ArrowKeyDown::key, "The direction.");
}

// The controller is used without a check, so it must exist before a script runs this. No
// `GUIManager` is needed for the signal.
void ArrowKeyDown::onRun(const engine::EntityPtr& /*input*/) {
  Controller::instance->get_keyDownSignal().emit(key);
}

void GUIManagerPressedKey::describe(engine::Class<GUIManagerPressedKey>& type) {
  type.path("tumblewick.actions.GUIManagerPressedKey",
            "Has \"GUIArrow.onPressed\" sent for one arrow, or \"GUIArrow.onRelease\" for all.")
      .extends<engine::Action>();
  type.property("direction", &GUIManagerPressedKey::direction, "The arrow to press.");
  type.property("isPressed", &GUIManagerPressedKey::isPressed, "False releases every arrow.");
}

void GUIManagerPressedKey::onRun(const engine::EntityPtr& /*input*/) {
  const auto arrows = Controller::get_guiManager();
  if (!arrows) return;
  if (isPressed) {
    arrows->onKeyPressed(direction);
  } else {
    // `direction` is not read here: a single arrow cannot be released while others stay pressed.
    arrows->onReleaseAllKeys();
  }
}

void ShowHideGUIArrows::describe(engine::Class<ShowHideGUIArrows>& type) {
  type.path("tumblewick.actions.ShowHideGUIArrows", "Shows or hides the on-screen arrows.")
      .extends<engine::Action>();
  type.property("doShow", &ShowHideGUIArrows::doShow, "False hides them.");
}

void ShowHideGUIArrows::onRun(const engine::EntityPtr& /*input*/) {
  const auto arrows = Controller::get_guiManager();
  if (!arrows) return;
  if (doShow) {
    arrows->showButtons();
  } else {
    arrows->hideButtons();
  }
}

}  // namespace tumblewick
