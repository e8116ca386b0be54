// Whole games in the real window, played by the tests' competent players. The time of each frame
// that is drawn is noted under what it showed, so that a slow iris cannot hide in a long game's
// mean.
#pragma once

#include "bench/FreshProcess.h"
#include "bench/RunningGame.h"
#include "drive/Driver.h"

namespace bench {

class Journey final : private drive::Guest {
 public:
  using Player = bool (*)(drive::Driver& driver, double hz);

  /// From the title, or by way of the menu from the ending before. Stays to watch the ending.
  /// Throws if the player does not get there.
  void playToTheEnding(Player player);

  /// The frames a second of each kind of picture, and the longest frame that brought up a scene.
  Figures figures() const;

 private:
  struct Tally {
    int frames = 0;
    double milliseconds = 0;
  };

  engine::System& system() override { return _game.system(); }
  void runFrame(double dt) override;
  void takeInput(const std::function<void()>& submit) override;

  void goToTheMenu();
  std::string kindOfPicture();

  RunningGame _game;
  drive::Driver _driver{*this};
  std::map<std::string, Tally> _tallies;
  std::string _lastScene = _game.topScene();
  /// A press may build a scene there and then, which delays the frame that follows it.
  double _inputMilliseconds = 0;
  double _longestNewSceneMilliseconds = 0;
};

}  // namespace bench
