// The base of the scene object that holds a game's rules. A game scene has one, placed before the
// game's objects, because they connect to its events when they start.
//
// A game's manager sets its static `instance` in `onAdded`. In `onStart` it runs this class's first
// and `init` last. If the scene lacks something that it requires, the start ends there with a line
// that says what, and the manager is still updated and still hears events.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneSprite.h"
#include "tumblewick/ArrowInput.h"
#include "tumblewick/DifficultyLevel.h"
#include "tumblewick/GameEvent.h"
#include "tumblewick/Games.h"

namespace tumblewick {

class GUIManager;

class GameManager : public engine::SceneObject {
 public:
  static void describe(engine::Class<GameManager>& type);

  /// Heard by the manager first, then by the game's objects in the order in which they started.
  engine::Signal<GameEvent> gameEventSignal;

  /// Null in a game without on-screen arrows.
  virtual std::shared_ptr<GUIManager> get_guiManager() const { return nullptr; }
  virtual void onKeyDown(ArrowInput /*arrow*/) {}

  // What a manager needs of its scene, from its start on. None of these gives null: each throws a
  // `DataError` that names the file, the line and what is missing.

  engine::EntityPtr requireLayer(std::string_view name) const;
  /// The description of the object of that name.
  engine::ObjectInfoPtr requireTemplate(std::string_view name) const;
  /// The value of an editor property that must name an object: `require(trouInfo, "trouInfo")`.
  engine::ObjectInfoPtr require(const engine::ObjectInfoPtr& value,
                                std::string_view property) const;

  /// The component `T` of an object: its scene object, or its sprite.
  template <typename T>
  std::shared_ptr<T> requireClass(const engine::EntityPtr& object) const {
    auto found = object ? object->get<T>() : nullptr;
    if (!found) throwWrongClass(object);
    return found;
  }

  /// A clone of the template as the last child of `parent`, not yet started.
  engine::EntityPtr createObject(const engine::ObjectInfoPtr& description,
                                 const engine::EntityPtr& parent) const;

  /// For any other need: `throwLacking("a finish line")`.
  [[noreturn]] void throwLacking(const std::string& what) const;

 protected:
  void onStart() override;
  virtual void init() {}
  virtual void onGameEvents(GameEvent /*event*/) {}

  /// The text under `key` in the global bag, where the selection scenes leave the child's choices.
  std::string readChoice(std::string_view key) const;
  /// The level chosen under `key`; Easy if there is none, or the text names none.
  DifficultyLevel readDifficulty(std::string_view key) const;

  /// Adds a badge to the record, and gives the promise of its save.
  static engine::Promise awardBadge(Games game, DifficultyLevel level);

  /// Set by `onStart`, and valid, though inert, after the scene has gone.
  std::shared_ptr<engine::SceneSprite> _sceneSp;

 private:
  [[noreturn]] void throwWrongClass(const engine::EntityPtr& object) const;
};

}  // namespace tumblewick
