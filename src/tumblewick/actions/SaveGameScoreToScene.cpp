/*
 * Looks up one game's record in the `Controller` and writes each counter of the `badgeCounters`
 * table into the scene's bag, under its prefixed name.
 */
#include "tumblewick/actions/SaveGameScoreToScene.h"

#include "engine/scene/PropertyBag.h"
#include "ez/EzScene.h"
#include "tumblewick/Controller.h"

namespace tumblewick {

void SaveGameScoreToScene::describe(engine::Class<SaveGameScoreToScene>& type) {
  type.path("tumblewick.actions.SaveGameScoreToScene",
            "Copies a game's nbBadges, nbBadgesEasy, nbBadgesMedium and nbBadgesHard to the scene.")
      .extends<engine::Action>();
  type.property("game", &SaveGameScoreToScene::game, "The game.");
  type.property("prefix", &SaveGameScoreToScene::prefix, "Put before the name of each counter.");
}

void SaveGameScoreToScene::onRun(const engine::EntityPtr& /*input*/) {
  const auto bag = ez::sceneBag(scriptEntity());
  const GameScore& score = Controller::instance->gamesScore.of(game);
  for (const auto& counter : badgeCounters) {
    const auto count = score.*counter.member;
    // A counter without a value is written as an empty one, not skipped, so that no number from an
    // earlier run stays behind. With the prefix "x_", 3 badges give `x_nbBadges` = 3.0.
    bag->set(prefix + std::string(counter.name),
             count ? engine::BagValue(static_cast<double>(*count)) : engine::BagValue());
  }
}

}  // namespace tumblewick
