// Shows and hides the input's own sprite at once. Its animations run on either way.
#pragma once

#include "engine/scene/Action.h"

namespace ez {

class Show : public engine::Action {
 public:
  static void describe(engine::Class<Show>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class Hide : public engine::Action {
 public:
  static void describe(engine::Class<Hide>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace ez
