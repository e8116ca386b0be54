// The rules of the rhythm race. At its start the manager reads the child's choices, lays the road
// and places the vehicle. When an obstacle reaches the vehicle it slows the race and waits for the
// matching arrow; after a miss it rolls the road back for another try; and a race without a miss
// earns a badge. Sounds, looks and endings are the scene script's business.
//
// The scene must start it before the race's other objects. A script should disable the vehicle as
// the first thing after a miss, or a second press costs a second life; the rewind enables it again.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tumblewick/GameManager.h"
#include "tumblewick/Timer.h"
#include "tumblewick/ziruraDada/CarGeometry.h"
#include "tumblewick/ziruraDada/Odometer.h"
#include "tumblewick/ziruraDada/RaceEvent.h"
#include "tumblewick/ziruraDada/RaceScriptManager.h"
#include "tumblewick/ziruraDada/ReactionWindow.h"

namespace tumblewick {
class GameObject;
}

namespace tumblewick::ziruraDada {

class RNRaceGUIManager;
class ScrollManager;

class ZiruraDadaManager : public GameManager {
 public:
  static void describe(engine::Class<ZiruraDadaManager>& type);

  // Of the race that is on or, once its scene has gone, of the last one.
  static inline std::shared_ptr<ZiruraDadaManager> instance;
  static inline std::optional<DifficultyLevel> difficulty;
  static inline std::optional<SelectedWheelo> wheelo;

  static constexpr const char* difficultyGlobalPropName = "RNRace_difficulty";
  static constexpr const char* wheeloGlobalPropName = "RNRace_wheelo";
  /// The vehicle's Center point is put in the middle of the scene at this y, and then offset.
  static constexpr double carYLoc = 520;
  static constexpr engine::Point carOffset{16, 0};

  TileNames bgNames;
  TileNames treesNames;
  TileNames easyTrackNames;
  TileNames mediumTrackNames;
  TileNames hardTrackNames;
  TileNames propsNames;
  std::string straightTrackName = "track";
  engine::ObjectInfoPtr guiManagerRef;
  engine::ObjectInfoPtr minkaInfo;
  engine::ObjectInfoPtr tumboInfo;
  engine::ObjectInfoPtr roloInfo;
  engine::ObjectInfoPtr badgeInfo;
  double maxRaceSpeed = 300;
  double initialRaceSpeed = 200;
  int delayToReactInMs = 1000;
  int nbObstacles = 20;

  std::string onLeftTurnObstacleReached;
  std::string onRightTurnObstacleReached;
  std::string onHoleObstacleReached;
  std::string onNarrowPathObstacleReached;
  std::string onPressedRightInput;
  std::string onCloseCall;
  std::string onLastObstaclePassed;
  std::string onFailedToReact;
  std::string onFailedToManyTimes;
  std::string onUnlockBadge;
  std::string onFailToUnlockBadge;

  /// Heard by the manager first, then by the vehicle, then by the tiles.
  engine::Signal<RaceEvent, RaceEventInfos> raceEventsSignal;

  /// Pixels a second by which the road moves down; negative while it rolls back.
  double get_speed() const { return _actualSpeed; }
  double set_speed(double speed) { return _actualSpeed = speed; }
  /// From a `Go` to the next `Stop`; still true at the finish.
  bool get_isMoving() const { return _isMoving; }
  /// From an obstacle until just after the right arrow, however many tries that takes.
  bool get_isInSlowMode() const { return _isInSlowMode; }
  /// Null until the start has made it.
  const std::shared_ptr<Car>& get_car() const { return _carRef; }
  static CarAnchor get_carAnchor() { return CarAnchor::Rear; }
  static RaceMode get_activeRaceMode() { return RaceMode::Game; }

  std::shared_ptr<GUIManager> get_guiManager() const override;
  void onKeyDown(ArrowInput arrow) override;

  /// Has the road go on with the next part of the tutorial, if there is one.
  void sendTutorialTracks();

 protected:
  void onAdded() override { instance = shared(this); }
  void onStart() override;
  void init() override;
  void onUpdate(double dt) override;
  void onStop() override;

 private:
  static constexpr int nbLives = 3;

  void createCar();
  void onRaceEvents(RaceEvent event, const RaceEventInfos& infos);
  void reach(const ObstacleInfos& infos);
  void awaitArrow(ArrowInput arrow, const std::string& message, const ObstacleInfos& infos);
  void succeed(ArrowInput arrow);
  void failedToReact();
  void beginRewind(const Bg* lastStraight);
  void endRewind();
  void finish();
  void showProgress();
  double secondsToReact() const;

  double _actualSpeed = 0;
  bool _isMoving = false;
  bool _isInSlowMode = false;
  bool _hasStarted = false;  ///< The first `Go` has come.
  int _nbObstaclesLeft = 0;
  int _nbFailsLeft = nbLives;
  std::size_t _tutorialStep = 0;

  TileNames _trackNames;
  engine::ObjectInfoPtr _carInfo;
  std::shared_ptr<Car> _carRef;
  std::shared_ptr<ScrollManager> _tracksScroller;
  std::shared_ptr<RNRaceGUIManager> _guiManager;
  std::shared_ptr<GameObject> _badgeRef;

  Odometer _odometer;
  ReactionWindow _window;
  TimerPtr _reactionTimer;
  TimerPtr _rewindTimer;
};

}  // namespace tumblewick::ziruraDada
