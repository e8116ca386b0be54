// Switches the state that the input's own object sprite shows: for good, or for one pass, after
// which the sprite goes back to what it showed before.
#pragma once

#include <string>

#include "engine/scene/Action.h"

namespace ez {

class ChangeState : public engine::Action {
 public:
  static void describe(engine::Class<ChangeState>& type);

  std::string state;
  bool loop = true;
  bool waitForComplete = true;

 protected:
  /// The wait ends at the next change of state. Where none is due, there is no wait.
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

}  // namespace ez
