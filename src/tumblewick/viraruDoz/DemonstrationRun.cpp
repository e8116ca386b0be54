/*
 * Plays the opening ride with delayed steps, animated speeds and game messages. driveIn brings
 * both vehicles to a halt and announces the start, and setOff ties Minka and gets the road moving.
 * From then on obstacle events drive the ride: one that enters causes a zigzag and one that leaves
 * restores full speed, until onCourseEnd brakes everything.
 */
#include "tumblewick/viraruDoz/DemonstrationRun.h"

#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {
namespace {

using engine::Ease;

constexpr double driveInSeconds = 1.25;
constexpr double brakeSeconds = 0.5;
constexpr double settleSeconds = 0.7;
constexpr double setOffSeconds = 1.5;
constexpr double laneChangeSeconds = 0.5;
constexpr double approachSeconds = 0.7;
constexpr double slowDownSeconds = 0.3;
constexpr double speedUpSeconds = 0.5;
constexpr double endingSeconds = 0.01;
/// The share of its speed at which the road passes an obstacle, to give time for a good look.
constexpr double passingPace = 0.7;

}  // namespace

void DemonstrationRun::driveIn() {
  for (const auto& wheelo : {rollo(), minka()}) wheelo->speed.set(_game.speed);
  after("wheelosIn", driveInSeconds, [this] {
    for (const auto& wheelo : {rollo(), minka()}) {
      wheelo->speed.animateTo(0, brakeSeconds, Ease::QuadOut);
    }
    // Counted from the start of braking: 0.5 of the 0.7 seconds are spent slowing down and 0.2 at
    // rest. The start is thus announced 1.95 seconds after driveIn.
    after("setupEnd", settleSeconds, [this] { _game.emitMessage(_game.onStartGame); });
  });
}

void DemonstrationRun::setOff() {
  _game.emitMessage(_game.onStartSetupPhase);
  _game.get_scrollManager()->playAll();
  tie(minka());
  road().animateTo(_game.speed, setOffSeconds);
}

void DemonstrationRun::onViraruDozEvent(ViraruDozEvent event) {
  if (event == ViraruDozEvent::OnObstacleEnters) zigzag();
  if (event == ViraruDozEvent::OnObstacleLeaves) road().animateTo(_game.speed, speedUpSeconds);
}

void DemonstrationRun::zigzag() {
  // A smaller y is the back lane. Since the target follows from where she is now, each call sends
  // her to the other lane.
  const bool isBehind = minka()->lane().get() < ViraruDozManager::minkaFrontYLoc;
  const double lane = isBehind ? ViraruDozManager::minkaFrontYLoc : ViraruDozManager::wheeloTopYLoc;
  minka()->lane().animateTo(lane, laneChangeSeconds);
  minka()->emitMessage(minka()->onZigZag);
  if (const auto obstacle = _game.get_visibleObstacle()) {
    _game.emitMessage(obstacle->onDescribeObstacle, obstacle->entity());
  }

  // The lane change takes 0.5 seconds, so it is over 0.2 seconds before the depth changes. `lane`
  // is captured by value because the local is gone by then. A game speed of 300 drops to 210 here.
  after("minkaZigzag", approachSeconds, [this, lane] {
    road().animateTo(passingPace * _game.speed, slowDownSeconds, Ease::QuadOut);
    setDepth(minka(), depthIn(lane));
    updateFinishLine();
  });
}

void DemonstrationRun::onCourseEnd() {
  _game.emitMessage(_game.onStartTravellingBackPhase);
  // The phase changes a moment after the message, so whatever the message sets off at once still
  // finds the old phase. Minka is untied before the road and she are braked, each by its own
  // animation of equal length.
  after("setupEnding", endingSeconds, [this] {
    _game._activeGamePhase = ViraruDozPhase::TravellingBack;
    untie(minka());
    road().animateTo(0, brakeSeconds);
    minka()->speed.animateTo(0, brakeSeconds);
  });
}

}  // namespace tumblewick::viraruDoz
