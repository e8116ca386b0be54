// The forest run, a memory game. Minka drives a random course, Rollo drives it again while the
// child picks what stood at each place, and then they race. No wrong pick earns the badge.
//
// The manager builds the world, keeps the game's state, and hands each event to the `Run` of the
// present phase. It reports every step to the scene's script, whose actions lead on to the next.
// The button bar starts it.
#pragma once

#include <optional>

#include "tumblewick/GameManager.h"
#include "tumblewick/viraruDoz/DemonstrationRun.h"
#include "tumblewick/viraruDoz/ForestFinishLine.h"
#include "tumblewick/viraruDoz/ForestObstacle.h"
#include "tumblewick/viraruDoz/ObstaclesButtonManager.h"
#include "tumblewick/viraruDoz/Race.h"
#include "tumblewick/viraruDoz/RebuildingRun.h"
#include "tumblewick/viraruDoz/ScrollManager.h"
#include "tumblewick/viraruDoz/TilesScriptManager.h"

namespace tumblewick::viraruDoz {

class ViraruDozManager : public GameManager {
 public:
  static void describe(engine::Class<ViraruDozManager>& type);

  // Those of the game that is on, or else of the last one.
  static inline std::shared_ptr<ViraruDozManager> instance;
  static inline std::optional<DifficultyLevel> difficulty;

  static constexpr std::string_view difficultyGlobalPropName = "FRun_difficulty";
  static constexpr std::string_view bgLayerName = "bg";
  static constexpr std::string_view gameLayerName = "game";
  static constexpr std::string_view fgLayerName = "fg";
  /// How many pixels the widest screen shows beyond each side of the scene.
  static constexpr double fullScreenXOffset = 170;
  static constexpr double fgSpeedFactor = 2.5;
  static constexpr double bgSpeedFactor = 1;
  /// The y of the course strip. The lanes are measured from it, and a larger y is nearer.
  static constexpr double obstaclesLocY = 527.5;
  static constexpr double rolloFrontYLoc = 0;
  static constexpr double minkaFrontYLoc = 50;
  static constexpr double wheeloTopYLoc = -80;
  static constexpr double diffYLocBetweenWheelos = 30;

  bool isForOrvane = false;
  double speed = 400;
  engine::ObjectInfoPtr rolloInfo;
  engine::ObjectInfoPtr minkaInfo;
  engine::ObjectInfoPtr finishLineInfo;
  std::vector<std::string> obstaclesEasy;
  std::vector<std::string> obstaclesMedium;
  std::vector<std::string> obstaclesHard;
  std::vector<std::string> bgInfos;
  std::vector<std::string> fgInfos;
  std::string onStartGame;
  std::string onStartSetupPhase;
  std::string onStartTravellingBackPhase;
  std::string onStartCreationPhase;
  std::string onStartDrivingBackPhase;
  std::string onStartRacingPhase;
  std::string onEndGame;
  std::string onDisplayFirstObstacleButtons;
  std::string onDisplayObstacleButtons;
  std::string onSuccessfullSelection;
  std::string onWrongfullSelection;

  engine::Signal<ViraruDozEvent> viraruDozEventSignal;

  /// Its world has been built whole, and its scene has not gone. Otherwise it heeds nothing.
  bool isPlaying() const { return _isBuilt && !isDisposed(); }
  /// `instance` while it is playing, or else null.
  static auto playing() { return instance && instance->isPlaying() ? instance : nullptr; }

  void moveToCreationPhase();
  void moveToRacingPhase();
  static engine::StepPtr getRacingLoopScript(const engine::AnimatedRef& wheeloY) {
    return Race::wobble(wheeloY);
  }

  /// None before the start.
  std::optional<ViraruDozPhase> get_gamePhase() const { return _activeGamePhase; }
  bool get_isPerfectSequence() const { return _isPerfectSequence; }
  int get_nbObstaclesLeft() const { return _nbObstaclesLeft; }
  void set_nbObstaclesLeft(int count) { _nbObstaclesLeft = count; }
  int get_lastPressedButton() const { return _lastPressedButton; }
  void set_lastPressedButton(int obstacleNo) { _lastPressedButton = obstacleNo; }
  /// The obstacle at hand: the last that came into the widest view. It may have gone since.
  const auto& get_visibleObstacle() const { return _visibleObstacle; }
  void set_visibleObstacle(std::shared_ptr<ForestObstacle> obstacle) {
    _visibleObstacle = std::move(obstacle);
  }
  const auto& get_finishLineRef() const { return _finishLineRef; }
  void set_finishLineRef(std::shared_ptr<ForestFinishLine> line) {
    _finishLineRef = std::move(line);
  }
  const ObstaclesSequence& get_obstaclesSequence() const { return _obstaclesSequence; }
  const auto& get_scrollManager() const { return _scrollManagerRef; }
  const auto& get_buttonsManager() const { return _buttonsManager; }
  const auto& get_sceneSp() const { return _sceneSp; }
  const WheeloPtr& get_rollo() const { return _rolloRef; }
  const WheeloPtr& get_minka() const { return _minkaRef; }

 protected:
  void onAdded() override { instance = shared(this); }
  void onStart() override;
  void init() override;

 private:
  // The runs alone move the game on.
  friend class DemonstrationRun;
  friend class RebuildingRun;
  friend class Race;

  void prepareBg();
  void prepareObstacles();
  /// Fills in how far a strip reaches, builds it and puts it in the layer, at that height.
  engine::SpritePtr addStrip(std::string_view layerName, double y, StripSettings settings);
  void createWheelos();
  void setWheelosLoc();
  void updateBadge() const;

  /// Null between two runs.
  Run* activeRun();
  // NOLINTNEXTLINE(bugprone-virtual-near-miss): a listener of its own, which `init` connects.
  void onGameEvent(GameEvent event);
  void onViraruDozEvent(ViraruDozEvent event);
  void onScrollableEvent(ScrollableEvents event, const engine::EntityPtr& about);

  DemonstrationRun _demonstration{*this};
  RebuildingRun _rebuilding{*this};
  Race _race{*this};

  std::optional<ViraruDozPhase> _activeGamePhase;
  bool _isBuilt = false;
  bool _isPerfectSequence = true;
  int _nbObstaclesLeft = 0;
  int _lastPressedButton = 0;
  std::vector<std::string> _difficultyTiles;
  ObstaclesSequence _obstaclesSequence;

  // None of these holds the manager in return.
  std::shared_ptr<ScrollManager> _scrollManagerRef;
  std::shared_ptr<ObstaclesButtonManager> _buttonsManager;
  std::shared_ptr<ForestObstacle> _visibleObstacle;
  std::shared_ptr<ForestFinishLine> _finishLineRef;
  engine::SpritePtr _gameSprite;  ///< The course strip's.
  WheeloPtr _rolloRef;
  WheeloPtr _minkaRef;
};

}  // namespace tumblewick::viraruDoz
