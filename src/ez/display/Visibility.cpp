/*
 * Sets the `visible` flag of the input's own sprite, and passes over an input that has none.
 */
#include "ez/display/Visibility.h"

#include "engine/display/Sprite.h"

namespace ez {

using namespace engine;

void Show::describe(Class<Show>& type) {
  type.path("ez.display.Show", "Makes its input visible.").extends<Action>();
}

void Show::onRun(const EntityPtr& input) {
  if (const auto sprite = input->get<Sprite>()) sprite->visible = true;
}

void Hide::describe(Class<Hide>& type) {
  type.path("ez.display.Hide", "Hides its input from the eye and the pointer.").extends<Action>();
}

void Hide::onRun(const EntityPtr& input) {
  // Only the flag changes: a sprite at alpha 0.5 still has that alpha when shown again.
  if (const auto sprite = input->get<Sprite>()) sprite->visible = false;
}

}  // namespace ez
