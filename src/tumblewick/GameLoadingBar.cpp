/*
 * Uncovers a sprite by widening its clipping rectangle as a number in the scene's bag grows. The
 * start finds the bag and hides the bar, and each update turns the number into a share of the full
 * width until that share is exactly 1. After that the bar ignores the bag, even if the number
 * falls again.
 */
#include "tumblewick/GameLoadingBar.h"

#include <cmath>

#include "engine/display/Sprite.h"
#include "ez/EzScene.h"
#include "ez/property/Comparison.h"
#include "tumblewick/LoadingStatus.h"

namespace tumblewick {

void GameLoadingBar::describe(engine::Class<GameLoadingBar>& type) {
  type.path("tumblewick.GameLoadingBar", "A bar that fills as a number of the scene's bag grows.")
      .extends<ez::Actor>();
  type.property(
      "scenePropertyToFollow", &GameLoadingBar::scenePropertyToFollow,
      "The key. Full is 100 for \"progress\" and \"loadingStatus\", and 1 for any other.");
}

void GameLoadingBar::onStart() {
  Actor::onStart();
  if (const auto scene = entity()->findUp<ez::EzScene>()) {
    _bag = scene->entity()->get<engine::PropertyBag>();
  }
  show({});
  // Without a bag there is nothing to follow, so the bar removes itself.
  if (_bag.expired()) entity()->dispose();
}

void GameLoadingBar::onUpdate(double dt) {
  Actor::onUpdate(dt);
  const auto bag = _bag.lock();
  if (_isFull || !bag) return;
  const double share = followedShare(*bag);
  // At a "progress" of 45 the share is 0.45, so a bar 200 wide shows its left 90.
  show({0, 0, info->width * share, info->height});
  _isFull = share == 1;
}

double GameLoadingBar::followedShare(const engine::PropertyBag& bag) const {
  const bool isPercentage =
      scenePropertyToFollow == "progress" || scenePropertyToFollow == loadingStatusKey;
  const double value = ez::toNumber(bag.get(scenePropertyToFollow));
  // A value that converts to no number counts as 0, which keeps the bar empty.
  return std::isnan(value) ? 0 : value / (isPercentage ? 100 : 1);
}

void GameLoadingBar::show(const engine::Rect& part) const {
  if (const auto sprite = entity()->get<engine::Sprite>()) sprite->scissor = part;
}

}  // namespace tumblewick
