/*
 * Gives a game's manager its link to the scene, checked access to what the scene must contain, the
 * player's choices and the saving of badges. The start connects the manager to its own event
 * signal and finds the scene sprite, on which the lookups depend. A failed lookup throws, so
 * callers can use the results without a null check.
 */
#include "tumblewick/GameManager.h"

#include "engine/core/Problem.h"
#include "engine/core/Text.h"
#include "ez/EzApp.h"
#include "tumblewick/Controller.h"

namespace tumblewick {

using engine::inQuotes;

void GameManager::describe(engine::Class<GameManager>& type) {
  type.path("tumblewick.GameManager", "Holds a game's rules, and sends its events to its objects.")
      .extends<engine::SceneObject>();
}

void GameManager::onStart() {
  SceneObject::onStart();
  listen(gameEventSignal, [this](GameEvent event) { onGameEvents(event); });
  _sceneSp = entity()->findUp<engine::SceneSprite>();
}

// Before the start `_sceneSp` is null, so even a layer that exists would be reported as lacking.
engine::EntityPtr GameManager::requireLayer(std::string_view name) const {
  auto layer = _sceneSp ? _sceneSp->layer(name) : nullptr;
  if (!layer) throwLacking("a layer " + inQuotes(name));
  return layer;
}

engine::ObjectInfoPtr GameManager::requireTemplate(std::string_view name) const {
  auto description = _sceneSp ? _sceneSp->info().object(name) : nullptr;
  if (!description) throwLacking("an object " + inQuotes(name));
  return description;
}

engine::ObjectInfoPtr GameManager::require(const engine::ObjectInfoPtr& value,
                                           std::string_view property) const {
  if (!value) throwLacking("the name of an object in its property " + inQuotes(property));
  return value;
}

// Both pointers are checked before use, but `parent` is not, so the caller must pass a real
// entity.
engine::EntityPtr GameManager::createObject(const engine::ObjectInfoPtr& description,
                                            const engine::EntityPtr& parent) const {
  if (!_sceneSp || !description) throwLacking("a template for one of its objects");
  auto object = _sceneSp->createObject(description);
  parent->addChild(object);
  return object;
}

void GameManager::throwLacking(const std::string& what) const {
  throw engine::DataError(info->origin + ": " + info->classPath + " needs " + what);
}

// A null object, or one without a description, is reported as lacking against this manager.
// Otherwise the error gives the origin of the wrong object, since that is the entry to correct.
void GameManager::throwWrongClass(const engine::EntityPtr& object) const {
  const auto described = object ? object->get<engine::Described>() : nullptr;
  if (!described) throwLacking("an object that the scene does not have");
  const engine::ObjectInfo& wrong = *described->info;
  throw engine::DataError(wrong.origin + ": " + inQuotes(wrong.name) +
                          " is not of the class that " + info->classPath + " needs");
}

std::string GameManager::readChoice(std::string_view key) const {
  return engine::toText(ez::globalBag(entity())->get(key));
}

// The text "Hard" gives Hard, while a name outside the enum, such as "Expert", falls back to Easy.
DifficultyLevel GameManager::readDifficulty(std::string_view key) const {
  return engine::fromName<DifficultyLevel>(readChoice(key)).value_or(DifficultyLevel::Easy);
}

// The badge is added first because the save writes `gamesScore` as it stands. If the save fails,
// the badge stays in memory.
engine::Promise GameManager::awardBadge(Games game, DifficultyLevel level) {
  Controller::instance->gamesScore.of(game).augmenterBadges(level);
  return Controller::instance->saveHighScoreToCloud();
}

}  // namespace tumblewick
