// What outlives every scene: which game is being loaded or played, the badge record, the arrow
// signal and the sound channels. `Main` puts it on the root entity, where it stays for the run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "tumblewick/ArrowInput.h"
#include "tumblewick/GameModule.h"
#include "tumblewick/GamesScore.h"

namespace tumblewick {

class GUIManager;
class SoundChannels;

struct ActiveGame {
  double progress = 0;  ///< Of the load of the game's pack, from 0 to 1.
  bool loaded = false;
  std::optional<engine::Promise> promise;  ///< That load.
  std::optional<Games> game;
  std::string scene;  ///< The game's first scene.
};
using ActiveGamePtr = std::shared_ptr<ActiveGame>;

class Controller : public engine::Component {
 public:
  explicit Controller(std::vector<GameModule> games) : _games(std::move(games)) {}

  /// Set before the first scene is built, so scene objects and actions can count on it.
  static inline std::shared_ptr<Controller> instance;

  static std::optional<Games> getGameFromIndex(std::string_view hostId);
  /// The manager of the active game: null until its scene has been built, and still the same one,
  /// disposed, after that scene has gone.
  static std::shared_ptr<GameManager> get_manager();
  /// That manager's on-screen arrows, or null.
  static std::shared_ptr<GUIManager> get_guiManager();

  /// Null until the title has loaded the menu.
  const ActiveGamePtr& get_activeGame() const { return _activeGame; }
  void set_activeGame(ActiveGame record);

  engine::Signal<ArrowInput>& get_keyDownSignal() { return _keyDownSignal; }
  SoundChannels& channels() const { return *_channels; }

  /// The key of the badge record in the storage.
  static constexpr const char* highScoreUniqueName = "WheeloRallyArcade";

  /// All zeros until the stored record has been read, a frame after launch.
  GamesScore gamesScore;

  /// Fails if the record could not be stored. Its badges then last for the run, and go with the
  /// next save that succeeds.
  engine::Promise saveHighScoreToCloud();

  static bool validateHighScore(const GamesScore& record);

 protected:
  void onAdded() override;
  void onStart() override;

 private:
  void getHighScoreFromCloud();
  /// Adds the stored badges that `gamesScore` does not count yet, if the read brought a valid
  /// record.
  void takeStoredRecord(const engine::PromiseOf<nlohmann::ordered_json>& read);

  std::vector<GameModule> _games;
  ActiveGamePtr _activeGame;
  engine::Signal<ArrowInput> _keyDownSignal;
  std::shared_ptr<SoundChannels> _channels;
  /// The record as it was last read or written, all of which `gamesScore` counts. While there is
  /// none, `gamesScore` holds only the badges of this run.
  std::optional<GamesScore> _lastStored;
};

}  // namespace tumblewick
