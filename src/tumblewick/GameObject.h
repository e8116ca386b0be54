// The base of the things that take part in a game. When it starts it looks up its sprites and
// connects to the events of the active game's manager, if that has started. A subclass runs this
// `onStart` first.
#pragma once

#include <memory>

#include "engine/display/MovieSprite.h"
#include "engine/display/ObjectSprite.h"
#include "engine/scene/SceneSprite.h"
#include "ez/Actor.h"
#include "tumblewick/GameEvent.h"

namespace tumblewick {

class GameObject : public ez::Actor {
 public:
  static void describe(engine::Class<GameObject>& type);

  // These are null before the start. The object's own sprite stays valid, though inert, after it.

  virtual engine::SpritePtr get_sprite() const { return _sp; }
  /// The first clip on the entity or below it, as it was at the start or, if there was none then,
  /// when `playMovieToPercentage` first found one; null until there is one, and once it has gone.
  virtual std::shared_ptr<engine::MovieSprite> get_movieSprite() const { return _msp; }
  /// Its own sprite if that has states, or else null.
  virtual std::shared_ptr<engine::ObjectSprite> get_objectSprite() const { return _objectSprite; }

  /// Puts its clip at that share of its length, at once. Nothing settles the promise. One that had
  /// no clip at its start takes the first that it has now, so that its script may choose its look.
  virtual engine::Promise playMovieToPercentage(double fraction);

  /// Its position in the scene, as long as nothing above it is turned, scaled or anchored.
  virtual engine::Point getLocalToGlobal() const;

 protected:
  void onStart() override;
  /// A manager outlives its scene, and with it the objects that it knows. A clip among them would
  /// keep its library's pictures in memory after the game's pack has been released.
  void onRemoved() override { _msp.reset(); }
  virtual void onGameEvents(GameEvent /*event*/) {}

  engine::SpritePtr _sp;
  std::shared_ptr<engine::SceneSprite> _sceneSp;
  std::shared_ptr<engine::MovieSprite> _msp;
  std::shared_ptr<engine::ObjectSprite> _objectSprite;
  engine::Promise _moviePromise;
};

}  // namespace tumblewick
