/*
 * Turns one animated speed into the movement of all strips and passes it on to the tied values. A
 * change of speed first settles the direction, which may make strips turn, and then reaches the
 * tied values. The strips are owned here, while tied values are held weakly and may vanish at any
 * time.
 */
#include "tumblewick/viraruDoz/ScrollManager.h"

#include <algorithm>
#include <utility>

#include "tumblewick/viraruDoz/Scrollable.h"

namespace tumblewick::viraruDoz {

using SyncedValue = std::shared_ptr<engine::AnimatedValue>;

// The listener on `speed` is attached in `onAdded`, so the starting value has to be taken over by
// hand.
ScrollManager::ScrollManager(double initialSpeed) : speed(initialSpeed) {
  set_internalSpeed(initialSpeed);
}

void ScrollManager::onAdded() {
  _sceneSp = entity()->findUp<engine::SceneSprite>();
  listen(speed.changed(), [this](double value, double /*old*/) {
    set_internalSpeed(value);
    // A copy, because whoever hears of a synced value's change may tie or untie another.
    for (const auto& synced : std::vector(_syncedFloats)) {
      if (const auto live = synced.lock()) live->set(value);
    }
  });
}

void ScrollManager::onUpdate(double dt) {
  // Comes first, so that strips move with this frame's speed. At speed 500, factor -1 and 0.02 s,
  // a strip moves by -10 pixels.
  speed.update(dt);
  for (const Entry& entry : _scrollables.snapshot()) {
    entry.scrollable->updateScrollable(dt * entry.speedFactor * _speed);
  }
}

// A speed of 0 leaves the direction alone: 300, 0, 300 emits nothing, while 300, 0, -300 emits
// Backward at the last step. The first speed other than 0 defines Forward and emits nothing
// either.
void ScrollManager::set_internalSpeed(double value) {
  if (value != 0) {
    const int sign = value > 0 ? 1 : -1;
    const int former = std::exchange(_activeDirection, sign);
    if (_initDirection == 0) {
      _initDirection = sign;
    } else if (sign != former) {
      directionChangeSignal.emit(get_direction());
    }
  }
  _speed = value;
}

ScrollDirection ScrollManager::get_direction() const {
  return _initDirection == _activeDirection ? ScrollDirection::Forward : ScrollDirection::Backward;
}

engine::EntityPtr ScrollManager::addScrollable(StripSettings settings) {
  const double speedFactor = settings.speedFactor;
  const auto strip = std::make_shared<Scrollable>(shared(this), std::move(settings));
  auto entity = engine::Entity::with(strip->get_sprite());
  entity->add(strip);
  // Listed after it has been built, so a strip that throws while being built is not left behind.
  _scrollables.edit().push_back({strip, speedFactor});
  return entity;
}

void ScrollManager::playAll() {
  _isActive = true;
  for (const Entry& entry : _scrollables.snapshot()) entry.scrollable->set_isActive(true);
}

void ScrollManager::resetPosition() {
  for (const Entry& entry : _scrollables.snapshot()) entry.scrollable->resetPosition();
}

ScrollManager& ScrollManager::syncSpeedWithAnimatedFloat(const SyncedValue& value) {
  const auto isIt = [&](const auto& synced) { return synced.lock() == value; };
  // Tying a value twice has no further effect, so one `untie` is enough.
  if (std::ranges::none_of(_syncedFloats, isIt)) _syncedFloats.push_back(value);
  return *this;
}

ScrollManager& ScrollManager::unsyncSpeedWithAnimatedFloat(const SyncedValue& value) {
  std::erase_if(_syncedFloats, [&](const auto& synced) { return synced.lock() == value; });
  return *this;
}

}  // namespace tumblewick::viraruDoz
