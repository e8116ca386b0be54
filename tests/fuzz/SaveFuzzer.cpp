/*
 * Starts the game's controller on a save file made of the bytes, wins a badge, saves, and compares
 * what was stored with the score in memory.
 */
#include <cstdlib>

#include "fuzz/Fuzzer.h"
#include "tumblewick/Controller.h"
#include "tumblewick/Shell.h"

/// Whatever the file held, a badge that is won afterwards is stored.
void fuzz::feed(std::string_view bytes) {
  using namespace tumblewick;
  Sandbox sandbox;
  sandbox.host.saveFile.bytes = bytes;
  const auto controller = sandbox.system.root()->emplace<Controller>(std::vector<GameModule>());
  sandbox.play();

  controller->gamesScore.viraruDozScore.augmenterBadges(DifficultyLevel::Hard);
  controller->saveHighScoreToCloud();
  const auto stored = support::Json::parse(sandbox.host.saveFile.bytes.value());
  if (GamesScore::fromRecord(stored.at(Controller::highScoreUniqueName)) !=
      controller->gamesScore) {
    // An exception of the `DataError` kind would pass for a proper answer, so a mismatch has to
    // end the process.
    std::abort();
  }
  resetStatics();
}
