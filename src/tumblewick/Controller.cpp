#include "tumblewick/Controller.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/System.h"
#include "engine/host/Storage.h"
#include "tumblewick/GameManager.h"
#include "tumblewick/SoundChannels.h"

namespace tumblewick {
namespace {

engine::Storage& storage() {
  return engine::System::current().storage();
}

auto readRecord() {
  return storage().get(Controller::highScoreUniqueName, nullptr);
}

}  // namespace

void Controller::onAdded() {
  instance = shared(this);
  _channels = entity()->emplace<SoundChannels>();
  getHighScoreFromCloud();
}

void Controller::onStart() {
  getHighScoreFromCloud();
}

std::optional<Games> Controller::getGameFromIndex(std::string_view hostId) {
  const auto* const found = std::ranges::find(allGames, hostId, &GameInfo::hostId);
  if (found == allGames.end()) return {};
  return found->game;
}

std::shared_ptr<GameManager> Controller::get_manager() {
  if (!instance || !instance->_activeGame) return nullptr;
  for (const GameModule& module : instance->_games) {
    if (module.game == instance->_activeGame->game) return module.manager();
  }
  return nullptr;
}

std::shared_ptr<GUIManager> Controller::get_guiManager() {
  const auto manager = get_manager();
  return manager ? manager->get_guiManager() : nullptr;
}

void Controller::set_activeGame(ActiveGame record) {
  _activeGame = std::make_shared<ActiveGame>(std::move(record));
}

bool Controller::validateHighScore(const GamesScore& record) {
  return record.RNRaceScore.validateScore() && record.vidadavUdiradScore.validateScore();
}

void Controller::getHighScoreFromCloud() {
  const auto read = readRecord();
  read.onSettled(guarded([this, read] {
    takeStoredRecord(read);
    // The first read's failure may pass, so the file is left alone until the second has been tried.
    const bool willTryAgain = read.hasFailed() && !hasStarted();
    if (!_holdsStoredBadges && !willTryAgain) saveHighScoreToCloud();
  }));
}

void Controller::takeStoredRecord(const engine::PromiseOf<nlohmann::ordered_json>& read) {
  if (_holdsStoredBadges || !read.hasSucceeded() || read.result().is_null()) return;

  auto stored = GamesScore::fromRecord(read.result());
  if (!stored || !validateHighScore(*stored)) return storage().keepCopyBeforeOverwriting();

  for (const GameInfo& info : allGames) stored->of(info.game).add(gamesScore.of(info.game));
  gamesScore = *stored;
  _holdsStoredBadges = true;
}

engine::Promise Controller::saveHighScoreToCloud() {
  // A file that was out of reach at launch may be back, with badges that this save must not erase.
  if (!_holdsStoredBadges) takeStoredRecord(readRecord());

  auto save = storage().set(highScoreUniqueName, gamesScore.toRecord());
  if (save.hasSucceeded()) _holdsStoredBadges = true;
  return save;
}

}  // namespace tumblewick
