/*
 * Calls `init` on the `MenuLoadingBar` of the input; an input without one is left alone, and the
 * action still completes.
 */
#include "tumblewick/actions/global/InitMenuLoadingBar.h"

#include "tumblewick/MenuLoadingBar.h"

namespace tumblewick {

void InitMenuLoadingBar::describe(engine::Class<InitMenuLoadingBar>& type) {
  type.path("tumblewick.actions.global.InitMenuLoadingBar", "Starts its input, a MenuLoadingBar.")
      .extends<engine::Action>();
}

void InitMenuLoadingBar::onRun(const engine::EntityPtr& input) {
  if (const auto bar = input->get<MenuLoadingBar>()) bar->init();
}

}  // namespace tumblewick
