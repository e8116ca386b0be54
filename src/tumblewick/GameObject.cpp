/*
 * Caches the entity's display components at the start and passes the manager's game events to the
 * virtual onGameEvents, through which a subclass reacts.
 */
#include "tumblewick/GameObject.h"

#include "tumblewick/Controller.h"
#include "tumblewick/GameManager.h"

namespace tumblewick {

void GameObject::describe(engine::Class<GameObject>& type) {
  type.path("tumblewick.GameObject", "An actor that hears the events of the game being played.")
      .extends<ez::Actor>();
}

void GameObject::onStart() {
  Actor::onStart();
  _sp = entity()->get<engine::Sprite>();
  _sceneSp = entity()->findUp<engine::SceneSprite>();
  _msp = engine::MovieSprite::firstIn(entity());
  _objectSprite = entity()->get<engine::ObjectSprite>();

  if (const auto manager = Controller::get_manager(); manager && manager->hasStarted()) {
    listen(manager->gameEventSignal, [this](GameEvent event) { onGameEvents(event); });
  }
}

engine::Promise GameObject::playMovieToPercentage(double fraction) {
  // Nothing is looked up once the object is disposed, or the clip that onRemoved let go would be
  // held again.
  if (!_msp && hasStarted() && !isDisposed()) _msp = engine::MovieSprite::firstIn(entity());
  if (_msp) _msp->seek(_msp->symbol()->duration() * fraction);
  _moviePromise = {};
  return _moviePromise;
}

engine::Point GameObject::getLocalToGlobal() const {
  engine::Point sum;
  // The walk ends below the entity that has the scene's sprite, so the scene's own position is not
  // counted: (10, 5) inside a parent at (100, 20) gives (110, 25).
  for (auto at = entity(); at && !at->get<engine::SceneSprite>(); at = at->parent()) {
    if (const auto sprite = at->get<engine::Sprite>()) sum = sum + sprite->position();
  }
  return sum;
}

}  // namespace tumblewick
