/*
 * Keeps one visual on the tree and swaps it when the state changes. `loop` replaces it for good,
 * while `play` sets the present one aside in `_interrupted` until the new visual signals its end.
 * Both go through `show`, which disposes the old visual, attaches the new one and then publishes
 * the name. An empty `Shown` holds `Entity::none()`, so disposing it needs no check.
 */
#include "engine/display/ObjectSprite.h"

#include <algorithm>
#include <utility>

#include "engine/display/MovieSprite.h"
#include "engine/display/SkeletonSprite.h"

namespace engine {
namespace {

/// Sets the visual going, and gives what tells that it has played through; null for a still one.
Signal<>* playThrough(const Entity& visual) {
  if (const auto clip = visual.get<MovieSprite>()) {
    clip->paused = false;
    // A clip emits `looped` only while it loops, so the end would otherwise go unnoticed.
    clip->looping = true;
    return &clip->looped;
  }
  if (const auto skeleton = visual.get<SkeletonSprite>()) return &skeleton->completed;
  return nullptr;
}

}  // namespace

ObjectSprite::ObjectSprite(Size box, std::vector<State> states)
    : Sprite(box), _states(std::move(states)) {}

void ObjectSprite::loop(std::string_view name, bool restart) {
  const State* wanted = find(name);
  if (wanted == nullptr || (wanted == _shown.state && !restart)) return;
  forgetInterrupted();
  show(make(*wanted));
}

bool ObjectSprite::play(std::string_view name) {
  const State* wanted = find(name);
  if (wanted == nullptr) return false;
  Shown next = make(*wanted);
  Signal<>* end = playThrough(*next.visual);
  if (end == nullptr) {
    forgetInterrupted();
    show(std::move(next));
    return false;
  }

  // A play that cuts another short goes back to what that one interrupted.
  if (_interrupted.state == nullptr) {
    // If "wave" interrupts "idle" and "jump" then interrupts "wave", "idle" stays set aside and
    // returns after "jump"; `show` disposes "wave".
    _interrupted = std::exchange(_shown, {});
    _interrupted.visual->detach();
  }
  const bool changesName = _interrupted.state != wanted;
  // The new visual's sprite owns the listening, so a play that is cut short cannot bring the old
  // state back later.
  next.visual->get<Sprite>()->own(listen(*end, [this] { show(std::exchange(_interrupted, {})); }));
  show(std::move(next));
  return changesName && isAttached();
}

void ObjectSprite::onAdded() {
  if (_states.empty()) return;
  // A state chosen before the sprite was on an entity is taken out of `_shown` first, because
  // `show` disposes whatever that still holds.
  show(_shown.state != nullptr ? std::exchange(_shown, {}) : make(_states.front()));
}

void ObjectSprite::onRemoved() {
  forgetInterrupted();
  _shown.visual->dispose();
  // They hold pictures, and whoever still holds this sprite must not keep those in memory.
  for (State& each : _states) each.makeVisual = nullptr;
}

// The result points into `_states`, which must therefore keep its elements: `_shown` and
// `_interrupted` hold such pointers, and states are compared by them.
const ObjectSprite::State* ObjectSprite::find(std::string_view name) const {
  const auto found = std::ranges::find(_states, name, &State::name);
  return found != _states.end() ? &*found : nullptr;
}

ObjectSprite::Shown ObjectSprite::make(const State& wanted) {
  SpritePtr visual = wanted.makeVisual ? wanted.makeVisual() : nullptr;
  if (!visual) visual = std::make_shared<Sprite>();
  visual->pointerEnabled = false;
  return {&wanted, Entity::with(visual)};
}

void ObjectSprite::show(Shown next) {
  if (isDisposed() || next.state == nullptr) return next.visual->dispose();
  std::exchange(_shown, std::move(next)).visual->dispose();
  if (isAttached()) {
    entity()->addChild(_shown.visual);
    _shown.visual->moveToBack();
  }
  state.set(_shown.state->name);
}

void ObjectSprite::forgetInterrupted() {
  std::exchange(_interrupted, {}).visual->dispose();
}

}  // namespace engine
