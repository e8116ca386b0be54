// Copies one game's four badge counters into the scene's bag, for its texts and tests. They come
// from the record in memory, so a badge that was just won counts, whether or not it has been saved.
#pragma once

#include <string>

#include "engine/scene/Action.h"
#include "tumblewick/Games.h"

namespace tumblewick {

class SaveGameScoreToScene : public engine::Action {
 public:
  static void describe(engine::Class<SaveGameScoreToScene>& type);

  Games game = Games::ZiruraDada;
  std::string prefix;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
