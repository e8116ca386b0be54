// The actions on the input's first movie clip: its own sprite or, depth first, the first below it.
// Without a clip they do nothing, and a seek neither pauses a clip nor lets it go on.
#pragma once

#include <string>

#include "engine/scene/Action.h"

namespace ez {

/// Where there is no clip, it freezes the first skeletal animation.
class PauseMovie : public engine::Action {
 public:
  static void describe(engine::Class<PauseMovie>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class SeekToLabel : public engine::Action {
 public:
  static void describe(engine::Class<SeekToLabel>& type);

  std::string frameLabel;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class SeekToPosition : public engine::Action {
 public:
  static void describe(engine::Class<SeekToPosition>& type);

  double position = 0;  ///< Seconds.

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace ez
