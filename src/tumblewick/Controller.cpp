#include "tumblewick/Controller.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/System.h"
#include "engine/host/Storage.h"
#include "tumblewick/GameManager.h"
#include "tumblewick/SoundChannels.h"

namespace tumblewick {
namespace {

struct HostGame {
  std::string_view id;
  Games game;
};

/// What the host variable "game" holds to mean each game.
constexpr std::array<HostGame, 3> gamesUniqueIndex{{
    {"EG97NUfF9Y", Games::ZiruraDada},
    {"YCMCTHmgJg", Games::VidadavUdirad},
    {"sO1Lvcxyi7", Games::ViraruDoz},
}};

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
  const auto* const found = std::ranges::find(gamesUniqueIndex, hostId, &HostGame::id);
  if (found == gamesUniqueIndex.end()) return {};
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
    if (!_lastStored) takeStoredRecord(read);
    // The first read's failure may pass, so the file is left alone until the second has been tried.
    const bool willTryAgain = read.hasFailed() && !hasStarted();
    if (!_lastStored && !willTryAgain) saveHighScoreToCloud();
  }));
}

void Controller::takeStoredRecord(const engine::PromiseOf<nlohmann::ordered_json>& read) {
  if (!read.hasSucceeded() || read.result().is_null()) return;

  const auto stored = GamesScore::fromRecord(read.result());
  if (!stored || !validateHighScore(*stored)) return storage().keepCopyBeforeOverwriting();
  // Such a record still plays, but the next save would lose what its odd parts and counters held.
  if (!GamesScore::isKeptWhole(read.result())) storage().keepCopyBeforeOverwriting();

  // The first record is taken as it is, with any counters that it lacks.
  const GamesScore toAdd = _lastStored ? *stored : std::exchange(gamesScore, *stored);
  const GamesScore counted = _lastStored.value_or(GamesScore());
  for (const GameInfo& info : allGames) {
    gamesScore.of(info.game).add(toAdd.of(info.game).since(counted.of(info.game)));
  }
  _lastStored = stored;
}

engine::Promise Controller::saveHighScoreToCloud() {
  // The file may hold badges that this save must not erase: it was out of reach at launch, or a
  // second copy of the game is running. That copy must not store its own between the read and the
  // write.
  const auto lock = storage().lock();
  takeStoredRecord(readRecord());

  auto save = storage().set(highScoreUniqueName, gamesScore.toRecord());
  if (save.hasSucceeded()) _lastStored = gamesScore;
  return save;
}

}  // namespace tumblewick
