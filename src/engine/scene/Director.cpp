#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/System.h"
#include "engine/core/Countdown.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace engine {

/// A scene's place on the screen. It is what a transition moves and fades, and it stays in the
/// tree, drawing its scene, while that is covered.
class SceneHolder : public Sprite {
 public:
  explicit SceneHolder(const ScenePtr& held) : scene(held), sceneEntity(Entity::with(held)) {}

  const ScenePtr scene;
  const EntityPtr sceneEntity;

  void rest() {
    x.set(0);
    alpha.set(1);
    scissor.reset();
    pointerEnabled = true;
  }

 protected:
  void onRemoved() override { sceneEntity->dispose(); }

  void drawContent(const DrawContext& context) const override {
    if (!sceneEntity->parent()) drawTree(*sceneEntity, context);
  }
};

namespace {

/// The part of the world that the player sees.
Rect visibleWorld() {
  const Stage& stage = System::current().stage();
  const Rect pixels = Rect::of(stage.size());
  const Rect seen = pixels.intersection(stage.clip().value_or(pixels));
  return stage.viewport().inverse().value_or(Transform()).bounds(seen);
}

}  // namespace

void Director::pushScene(const ScenePtr& scene, Transition transition) {
  finishTransition();
  restack(_stack.size(), scene, transition);
}

void Director::popScene(Transition transition) {
  finishTransition();
  if (!_stack.empty()) restack(_stack.size() - 1, nullptr, transition);
}

void Director::unwindToScene(const ScenePtr& scene, Transition transition) {
  finishTransition();
  restack(0, scene, transition);
}

void Director::unwindToScene(const EntityPtr& scene, Transition transition) {
  finishTransition();
  const auto found = std::ranges::find(_stack, scene, &SceneHolder::sceneEntity);
  const auto kept = static_cast<std::size_t>(found - _stack.begin()) + 1;
  if (kept < _stack.size()) restack(kept, nullptr, transition);
}

EntityPtr Director::topScene() const {
  return _stack.empty() ? nullptr : _stack.back()->sceneEntity;
}

std::vector<EntityPtr> Director::scenes() const {
  std::vector<EntityPtr> entities;
  entities.reserve(_stack.size());
  for (const auto& holder : _stack) entities.push_back(holder->sceneEntity);
  return entities;
}

void Director::onAdded() {
  entity()->addChild(_container);
}

void Director::onUpdate(double dt) {
  if (!_change) return;
  _change->elapsed += dt;
  if (hasReached(_change->elapsed, _change->transition.seconds)) {
    endTransition();
  } else {
    poseTransition();
  }
}

void Director::onRemoved() {
  _change.reset();
  _stack.clear();
  _container->dispose();
}

void Director::restack(std::size_t kept, const ScenePtr& added, Transition transition) {
  if (isDisposed()) return added ? added->dispose() : void();
  const auto keep = shared_from_this();
  const HolderPtr from = _stack.empty() ? nullptr : _stack.back();
  std::vector dropped(_stack.begin() + static_cast<std::ptrdiff_t>(kept), _stack.end());
  const bool isPush = dropped.empty();

  _stack.resize(kept);
  if (added) _stack.push_back(_container->emplaceChild<SceneHolder>(added));
  const HolderPtr to = _stack.empty() ? nullptr : _stack.back();
  if (to) to->entity()->addChild(to->sceneEntity);
  if (from && isPush) from->sceneEntity->detach();

  if (from && to && transition.kind != Transition::Kind::None) {
    const bool uncovers = !added && !from->scene->opaque;
    _change = Change{transition, from, to, !isPush, uncovers};
    std::erase(dropped, from);
    from->pointerEnabled = false;
    if (!uncovers) to->entity()->moveToFront();
    poseTransition();
  }
  chooseVisibleScenes();

  // The stack is whole again, so what follows may run code that changes it.
  if (from) from->scene->hidden.emit();
  for (const auto& holder : dropped) holder->entity()->dispose();
  if (to && to->sceneEntity == topScene()) to->scene->shown.emit();
}

void Director::finishTransition() {
  // Disposing the scene that has left may start another.
  while (_change) endTransition();
}

void Director::endTransition() {
  const Change change = *std::exchange(_change, std::nullopt);
  change.from->rest();
  change.to->rest();
  chooseVisibleScenes();
  if (change.disposesFrom) change.from->entity()->dispose();
}

void Director::poseTransition() {
  const auto& [transition, from, to, disposesFrom, uncovers, elapsed] = *_change;
  const double share = elapsed > 0 ? elapsed / transition.seconds : 0;
  if (transition.kind == Transition::Kind::Slide) {
    // Each is cut to one screenful, as a scene may reach beyond what is seen of it.
    const Rect screen = visibleWorld();
    from->scissor = to->scissor = screen;
    from->x.set(-share * screen.width);
    to->x.set((1 - share) * screen.width);
  } else if (uncovers) {
    // Fading in what is seen already would change nothing: what lies over it fades out.
    from->alpha.set(1 - share);
  } else {
    to->alpha.set(share);
  }
}

void Director::chooseVisibleScenes() {
  bool isCovered = false;
  for (auto holder = _stack.rbegin(); holder != _stack.rend(); ++holder) {
    (*holder)->visible = !isCovered;
    const bool isBeingPushed = _change && !_change->disposesFrom && _change->to == *holder;
    isCovered = isCovered || ((*holder)->scene->opaque && !isBeingPushed);
  }
}

}  // namespace engine
