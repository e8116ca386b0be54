/*
 * Runs the race as a chain of waits, driven by raceEventsSignal, the arrow keys and timers. An
 * ObstacleReached opens the reaction window and starts a timer; the expected arrow leads to
 * succeed, and a wrong one or the end of the timer leads to failedToReact. To roll back, the speed
 * turns negative, onUpdate watches the odometer until the road is far enough back, and endRewind
 * sends Stop and, after a pause, Go for the next try. The finish line comes in by the same event
 * but opens no window.
 */
#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

#include <array>

#include "tumblewick/GUIArrow.h"
#include "tumblewick/TimerCreator.h"
#include "tumblewick/ziruraDada/Bg.h"
#include "tumblewick/ziruraDada/Car.h"
#include "tumblewick/ziruraDada/RNRaceGUIManager.h"
#include "tumblewick/ziruraDada/Scenery.h"

namespace tumblewick::ziruraDada {
namespace {

using engine::ordinal;

/// Of the reaction's timer and of the rewind's, so that each replaces the other.
constexpr const char* timerName = "RNRaceManagerReactionTimer";

constexpr int nbLeadInStraights = 3;
constexpr double closeCallShare = 0.25;  ///< Of the window, at its end.
constexpr double secondsBeforeRewind = 0.1;
// The road keeps rolling meanwhile: at a maxRaceSpeed of 300 it goes about 30 pixels beyond the
// target.
constexpr double secondsPastRewindTarget = 0.1;
constexpr double secondsBeforeRetry = 2;

}  // namespace

// The quoted names are the ones that scenes use, so they have to stay as they are even when a
// field is renamed.
void ZiruraDadaManager::describe(engine::Class<ZiruraDadaManager>& type) {
  using Self = ZiruraDadaManager;
  constexpr auto objects = engine::Names::Object;
  type.path("tumblewick.ziruraDada.ZiruraDadaManager", "The rules of the rhythm race.")
      .extends<GameManager>();
  type.property("bgNames", &Self::bgNames, "The tiles of the background.", objects);
  type.property("treesNames", &Self::treesNames, "The tiles of the trees on each side.", objects);
  type.property("easyTrackNames", &Self::easyTrackNames, "What tops up an Easy road.", objects);
  type.property("mediumTrackNames", &Self::mediumTrackNames, "The same on Medium.", objects);
  type.property("hardTrackNames", &Self::hardTrackNames, "The same on Hard.", objects);
  type.property("propsNames", &Self::propsNames, "What is scattered beside the road.", objects);
  type.property("straightTrackName", &Self::straightTrackName, "The straight road tile.", objects);
  type.property("guiManagerRef", &Self::guiManagerRef, "The scene's RNRaceGUIManager.");
  type.property("minkaInfo", &Self::minkaInfo, "The template of Minka, a Car.");
  type.property("tumboInfo", &Self::tumboInfo, "The same for Tumbo.");
  type.property("roloInfo", &Self::roloInfo, "The same for Rolo.");
  type.property("badgeInfo", &Self::badgeInfo, "A GameObject whose movie shows the progress.");
  type.property("maxRaceSpeed", &Self::maxRaceSpeed, "Full speed, in pixels a second.");
  type.property("initialRaceSpeed", &Self::initialRaceSpeed, "The speed that every Go sets.");
  type.property("delayToReactInMs", &Self::delayToReactInMs, "How long an arrow is awaited.");
  type.property("nbObstacles", &Self::nbObstacles, "How many a new road has.");
  type.message("onLeftTurnObstacleReached", &Self::onLeftTurnObstacleReached, "Left is awaited.");
  type.message("onRightTurnObstacleReached", &Self::onRightTurnObstacleReached,
               "Right is awaited.");
  type.message("onHoleObstacleReached", &Self::onHoleObstacleReached, "Up is awaited.");
  type.message("onNarrowPathObstacleReached", &Self::onNarrowPathObstacleReached,
               "Down is awaited.");
  type.message("onPressedRightInput", &Self::onPressedRightInput, "The right arrow, in good time.");
  type.message("onCloseCall", &Self::onCloseCall, "The right arrow, in the last quarter.");
  type.message("onLastObstaclePassed", &Self::onLastObstaclePassed,
               "The right arrow for the last obstacle, in place of those two.");
  type.message("onFailedToReact", &Self::onFailedToReact, "A miss that leaves a life.");
  type.message("onFailedToManyTimes", &Self::onFailedToManyTimes, "The miss that leaves none.");
  type.message("onUnlockBadge", &Self::onUnlockBadge,
               "About the badge, once that of a perfect race is saved.");
  type.message("onFailToUnlockBadge", &Self::onFailToUnlockBadge,
               "About the badge, at the finish of a race with a miss.");
  type.ignored("onShowModal").ignored("onSuccess");
}

void ZiruraDadaManager::onStart() {
  GameManager::onStart();
  _guiManager = requireClass<RNRaceGUIManager>(
      _sceneSp->object(require(guiManagerRef, "guiManagerRef")->name));

  const DifficultyLevel level = readDifficulty(difficultyGlobalPropName);
  difficulty = level;
  // The three lists must stand in the order of DifficultyLevel, because the ordinal picks one.
  _trackNames = std::array{easyTrackNames, mediumTrackNames, hardTrackNames}.at(ordinal(level));

  // A choice that names no SelectedWheelo falls back to Minka.
  const auto vehicle = engine::fromName<SelectedWheelo>(readChoice(wheeloGlobalPropName))
                           .value_or(SelectedWheelo::Minka);
  wheelo = vehicle;
  // Both arrays follow the order of SelectedWheelo; the second gives the property's name for the
  // report when the template is not set.
  _carInfo = require(std::array{minkaInfo, tumboInfo, roloInfo}.at(ordinal(vehicle)),
                     std::array{"minkaInfo", "tumboInfo", "roloInfo"}.at(ordinal(vehicle)));

  _badgeRef = requireClass<GameObject>(_sceneSp->object(require(badgeInfo, "badgeInfo")->name));
  _badgeRef->entity()->startNow();
  // The movie serves as a gauge: it must not run by itself, since showProgress sets its position
  // from the odometer.
  if (const auto gauge = _badgeRef->get_movieSprite()) gauge->paused = true;

  // Listening begins before init makes the vehicle, in keeping with the order promised for
  // raceEventsSignal, where the manager hears an event first.
  listen(raceEventsSignal,
         [this](RaceEvent event, const RaceEventInfos& infos) { onRaceEvents(event, infos); });
  init();
}

void ZiruraDadaManager::init() {
  // The same number goes into the new road, so the right arrow at its last obstacle brings this
  // count to zero.
  _nbObstaclesLeft = nbObstacles;
  _nbFailsLeft = nbLives;
  _tracksScroller =
      addScenery(*this, RaceScriptManager::generateRaceTiles(_trackNames, nbObstacles,
                                                             straightTrackName, nbLeadInStraights));
  createCar();
}

void ZiruraDadaManager::createCar() {
  _carRef = requireClass<Car>(createObject(_carInfo, requireLayer(_carInfo->layer)));
  _carRef->entity()->startNow();
  _carRef->set_anchorOffset(get_carAnchor());
  // In a scene 1024 wide this gives x = 512 + 16 = 528 and y = 520.
  _carRef->set_loc(engine::Point{_sceneSp->naturalSize().width / 2, carYLoc} + carOffset);
}

void ZiruraDadaManager::onStop() {
  GameManager::onStop();
  if (_reactionTimer) _reactionTimer->cancel();
}

std::shared_ptr<GUIManager> ZiruraDadaManager::get_guiManager() const {
  return _guiManager;
}

void ZiruraDadaManager::onRaceEvents(RaceEvent event, const RaceEventInfos& infos) {
  if (!_carRef) return;  // The start has failed: there is no race.
  if (event == RaceEvent::Go) {
    _isMoving = true;
    set_speed(initialRaceSpeed);
    // Later Gos come after a rewind, with the vehicle part-way along, so they keep the length
    // measured at the first.
    if (!_hasStarted) _odometer.setTrackLength(_tracksScroller->measureSequence());
    _hasStarted = true;
  } else if (event == RaceEvent::Stop) {
    _isMoving = false;
  } else if (event == RaceEvent::ObstacleReached && infos) {
    reach(*infos);
  }
}

void ZiruraDadaManager::onUpdate(double dt) {
  GameManager::onUpdate(dt);
  if (!_isMoving) return;
  // The distance is signed: at a speed of -300, a step of 0.02 seconds takes 6 pixels off.
  _odometer.travel(get_speed() * dt);
  showProgress();
  // The check of _rewindTimer lets a rewind be ended once, though hasRewound may stay true for
  // several updates while the timer runs.
  if (get_speed() < 0 && _odometer.hasRewound() && !_rewindTimer) {
    _rewindTimer =
        TimerCreator::runAfter(*this, timerName, secondsPastRewindTarget, [this] { endRewind(); });
  }
}

void ZiruraDadaManager::showProgress() {
  _badgeRef->playMovieToPercentage(_odometer.progress());
}

void ZiruraDadaManager::reach(const ObstacleInfos& infos) {
  using enum TrackSpecialType;
  _guiManager->enableKeys();
  switch (infos.obstacleType) {
    case LeftTurn:
      return awaitArrow(ArrowInput::Left, onLeftTurnObstacleReached, infos);
    case RightTurn:
      return awaitArrow(ArrowInput::Right, onRightTurnObstacleReached, infos);
    case Hole:
      return awaitArrow(ArrowInput::Up, onHoleObstacleReached, infos);
    case NarrowPath:
      return awaitArrow(ArrowInput::Down, onNarrowPathObstacleReached, infos);
    case FinishLine:
      return finish();
    case Regular:
      return;
  }
}

double ZiruraDadaManager::secondsToReact() const {
  // Dividing by 1000.0 keeps the fraction: 750 ms gives 0.75, where a whole-number division would
  // give 0.
  return delayToReactInMs / 1000.0;
}

void ZiruraDadaManager::awaitArrow(ArrowInput arrow, const std::string& message,
                                   const ObstacleInfos& infos) {
  emitMessage(message);
  _carRef->slowDownForObstacle();
  _isInSlowMode = true;
  _window.open(arrow, infos.obstacleRef);
  // If no arrow comes in time, this counts as a miss just like a wrong one. Both onKeyDown and
  // succeed cancel it, so that one obstacle is not judged twice.
  _reactionTimer = TimerCreator::runAfter(*this, timerName, secondsToReact(), [this] {
    failedToReact();
    _guiManager->disableKeys();
  });
}

void ZiruraDadaManager::onKeyDown(ArrowInput arrow) {
  if (!_carRef || !_carRef->get_isEnabled()) return;
  // The first arrow uses up the try, right or wrong: the keys go off before it is judged, even
  // when no obstacle is waiting, and the next obstacle reached turns them on again.
  _guiManager->disableKeys();
  if (!_window.isOpen()) return;
  if (_window.expects(arrow)) return succeed(arrow);
  _window.miss();
  // Must come before failedToReact, which puts the timer of the rewind into the same field.
  _reactionTimer->cancel();
  failedToReact();
}

void ZiruraDadaManager::succeed(ArrowInput arrow) {
  showProgress();
  // Counted down before a message is chosen, so that the last obstacle gets its own message
  // however late the arrow was.
  if (--_nbObstaclesLeft == 0) {
    emitMessage(onLastObstaclePassed);
  } else if (_reactionTimer->get_remaining() < closeCallShare * secondsToReact()) {
    // With delayToReactInMs at 1000 the limit is 0.25 seconds: an arrow with 0.2 left is a close
    // call, and one with 0.4 left is not. The time must be read before the timer is cancelled
    // below.
    emitMessage(onCloseCall);
  } else {
    emitMessage(onPressedRightInput);
  }
  _carRef->inputSuccess();
  _reactionTimer->cancel();
  _window.close();

  // Only at full speed again, because the tile times the vehicle's moves by the speed.
  after(_carRef->switchBackToRegularSpeed(), [this, arrow] {
    _isInSlowMode = false;
    if (const auto key = _guiManager->getKey(arrow)) key->pressedRightInput();
    _window.pass();
  });
}

void ZiruraDadaManager::failedToReact() {
  // A script may have disabled the vehicle after an earlier miss; a further one then costs nothing
  // and starts no second rewind.
  if (!_carRef->get_isEnabled()) return;
  // Looked up at the moment of the miss, while the road still stands where the vehicle failed. The
  // timer's function holds the pointer, so the tile lives until the rewind begins.
  const auto lastStraight =
      _tracksScroller->getLastTileOfTypeAt(straightTrackName, _carRef->get_sprite()->y.get());
  _carRef->inputFailure();

  // On Easy the count is set to 2 at each miss, so it cannot reach zero but still tells finish
  // that the race was not perfect. On the other levels it goes from 3 to 2, 1 and 0, and the third
  // miss stops the race.
  if (difficulty == DifficultyLevel::Easy) {
    _nbFailsLeft = nbLives - 1;  // The badge is gone, but the race is never lost.
  } else {
    --_nbFailsLeft;
    _guiManager->failOnce();
  }
  if (_nbFailsLeft == 0) {
    emitMessage(onFailedToManyTimes);
    raceEventsSignal.emit(RaceEvent::Stop, {});
  } else if (_nbFailsLeft > 0) {
    emitMessage(onFailedToReact);
  }

  if (!_window.isOpen()) return;
  // Kept in _reactionTimer, so onStop cancels this wait too if the scene ends before the road
  // turns back.
  _reactionTimer =
      TimerCreator::runAfter(*this, timerName, secondsBeforeRewind,
                             [this, lastStraight] { beginRewind(lastStraight.get()); });
}

void ZiruraDadaManager::beginRewind(const Bg* lastStraight) {
  const double distance = _window.rewindDistance(*_carRef, lastStraight);
  // With nothing to roll back, the speed, the odometer and the window are left as they are.
  if (distance <= 0) return;
  // The odometer needs its target whenever the speed is negative, because onUpdate then asks it
  // whether the road is back.
  _odometer.rewindBy(distance);
  // After a very early miss the slow-down is still to come, and would send the road forwards again.
  _carRef->dropPendingSpeeds();
  set_speed(-maxRaceSpeed);
  _window.rearm();
}

void ZiruraDadaManager::endRewind() {
  raceEventsSignal.emit(RaceEvent::Stop, {});
  set_speed(0);
  _rewindTimer = TimerCreator::runAfter(*this, timerName, secondsBeforeRetry, [this] {
    _guiManager->enableTopButtons();
    // Enabled before Go, because onKeyDown ignores arrows for a disabled vehicle.
    _carRef->set_isEnabled(true);
    raceEventsSignal.emit(RaceEvent::Go, {});
    // Left set, it would keep onUpdate from ending the next rewind.
    _rewindTimer = nullptr;
  });
}

void ZiruraDadaManager::finish() {
  // One miss is enough to bring the count below nbLives, on Easy as well.
  if (_nbFailsLeft < nbLives) return emitMessage(onFailToUnlockBadge, _badgeRef->entity());
  after(awardBadge(Games::ZiruraDada, difficulty.value_or(DifficultyLevel::Easy)),
        [this] { emitMessage(onUnlockBadge, _badgeRef->entity()); });
}

void ZiruraDadaManager::sendTutorialTracks() {
  // The step advances with each call, before the checks below: the first call asks for part 0 and
  // the second for part 1. An empty part leaves the road unchanged.
  auto part = RaceScriptManager::generateTutorialRaceTilesByPart(_trackNames, _tutorialStep++);
  if (part.empty() || !_tracksScroller) return;
  _tracksScroller->setTiles({std::move(part)});
  _tracksScroller->setTutorial(false);
}

}  // namespace tumblewick::ziruraDada
