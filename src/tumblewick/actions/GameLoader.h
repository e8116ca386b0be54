// Makes a game the active one and starts to load its pack. It completes at once; the load goes on
// behind the loading scene, whose `AnimLoader` follows it in the active game's record.
#pragma once

#include <string>

#include "engine/scene/Action.h"
#include "tumblewick/Games.h"

namespace tumblewick {

class GameLoader : public engine::Action {
 public:
  static void describe(engine::Class<GameLoader>& type);

  Games game = Games::ZiruraDada;
  std::string onError;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
