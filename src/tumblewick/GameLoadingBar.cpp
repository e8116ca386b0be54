#include "tumblewick/GameLoadingBar.h"

#include "engine/core/Text.h"
#include "engine/display/Sprite.h"
#include "ez/EzScene.h"
#include "tumblewick/LoadingStatus.h"

namespace tumblewick {
namespace {

double toNumber(const engine::BagValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  return engine::exactNumber(engine::toText(value)).value_or(0);
}

}  // namespace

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
  if (_bag.expired()) entity()->dispose();
}

void GameLoadingBar::onUpdate(double dt) {
  Actor::onUpdate(dt);
  const auto bag = _bag.lock();
  if (_isFull || !bag) return;
  const double share = followedShare(*bag);
  show({0, 0, info->width * share, info->height});
  _isFull = share == 1;
}

double GameLoadingBar::followedShare(const engine::PropertyBag& bag) const {
  const bool isPercentage =
      scenePropertyToFollow == "progress" || scenePropertyToFollow == loadingStatusKey;
  return toNumber(bag.get(scenePropertyToFollow)) / (isPercentage ? 100 : 1);
}

void GameLoadingBar::show(const engine::Rect& part) const {
  if (const auto sprite = entity()->get<engine::Sprite>()) sprite->scissor = part;
}

}  // namespace tumblewick
