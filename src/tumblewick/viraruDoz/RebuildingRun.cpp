/*
 * Takes Rollo through the emptied course by answering scroll events: the road slows as a place
 * comes in, stops at the centre and waits for a pick. A wrong pick reverses the road until
 * `onTileOutOfSight` sends it forward, and the place comes round again. A right one lowers the
 * count of obstacles left, and when that is 0 Rollo joins Minka as the last place leaves. The end
 * of the course then leads over to the race.
 */
#include "tumblewick/viraruDoz/RebuildingRun.h"

#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {
namespace {

using engine::Ease;

constexpr double irisOpeningSeconds = 0.5;
constexpr double laneChangeSeconds = 1;
constexpr double slowDownSeconds = 1;
constexpr double reverseSeconds = 0.2;
constexpr double comeBackSeconds = 0.3;
constexpr double beforeJoiningSeconds = 1;
constexpr double joinSeconds = 0.7;
constexpr double runOutSeconds = 0.3;
constexpr double roadBrakeSeconds = 0.2;
constexpr double rolloBrakeSeconds = 0.5;
constexpr double beforeRaceSeconds = 4;

}  // namespace

void RebuildingRun::begin() {
  _game._activeGamePhase = ViraruDozPhase::Creation;
  throughIris(
      minka(), {"moveToCreation", "moveToCreation2", irisOpeningSeconds},
      [this] { _game.get_scrollManager()->resetPosition(); },
      [this] {
        _game.emitMessage(_game.onStartCreationPhase);
        tie(rollo());
      });
}

void RebuildingRun::onViraruDozEvent(ViraruDozEvent event) {
  switch (event) {
    case ViraruDozEvent::OnObstacleEntersOuter:
      // While the road stands or runs backward, he keeps the lane he has.
      if (road().get() > 0) rollo()->lane().animateTo(freeLane(), laneChangeSeconds, Ease::QuadIn);
      break;
    case ViraruDozEvent::OnObstacleEnters:
      road().animateTo(_game.speed / 2, slowDownSeconds);
      updateFinishLine();
      break;
    case ViraruDozEvent::OnObstacleAtSceneCenter:
      stopForAnswer();
      break;
    case ViraruDozEvent::OnSuccessfullSelection:
      acceptPick();
      break;
    case ViraruDozEvent::OnWrongfullSelection:
      backUp();
      break;
    case ViraruDozEvent::OnObstacleLeaves:
      if (!isBackingUp() && _game.get_nbObstaclesLeft() == 0) {
        after("moveToMinka", beforeJoiningSeconds, [this] { joinMinka(); });
      }
      break;
  }
}

// With 3 obstacles, 3 left asks for the first buttons, even when he returns after a wrong pick
// there; 2 or 1 left asks for the later ones.
void RebuildingRun::stopForAnswer() {
  road().set(0);
  const int left = _game.get_nbObstaclesLeft();
  if (left == obstacleCount()) _game.emitMessage(_game.onDisplayFirstObstacleButtons);
  if (left < obstacleCount()) _game.emitMessage(_game.onDisplayObstacleButtons);
  if (isMinkaInFrontLane()) setDepth(minka(), Depth::Front);
}

void RebuildingRun::acceptPick() {
  // Counted down before the message goes out, so that its listeners read the new number.
  _game.set_nbObstaclesLeft(_game.get_nbObstaclesLeft() - 1);
  _game.emitMessage(_game.onSuccessfullSelection);
  const Depth depth = depthIn(rollo()->lane().get());
  setDepth(rollo(), depth);
  if (depth == Depth::Back) setDepth(minka(), depth);
  updateFinishLine();
}

void RebuildingRun::backUp() {
  _game._isPerfectSequence = false;
  _game.emitMessage(_game.onWrongfullSelection);
  // The negative speed turns the scroll direction, which is what `isBackingUp` reads.
  road().animateTo(-_game.speed, reverseSeconds);
  updateFinishLine();
}

void RebuildingRun::onTileOutOfSight() {
  // A place that goes out of sight on the way forward needs no turn.
  if (!isBackingUp()) return;
  _game.get_scrollManager()->playAll();
  road().animateTo(_game.speed, comeBackSeconds);
}

void RebuildingRun::joinMinka() {
  const double gap = ViraruDozManager::diffYLocBetweenWheelos;
  // With an even number of obstacles Minka is in the front lane, so Rollo settles at a smaller `y`
  // and is drawn behind her. With an odd number he goes below her, and `onCourseEnd` brings him to
  // the front.
  const double lane = minka()->lane().get() + (isMinkaInFrontLane() ? -gap : gap);
  rollo()->lane().animateTo(lane, joinSeconds, Ease::QuadOut);
  if (!isMinkaInFrontLane()) return;
  setDepth(minka(), Depth::Front);
  setDepth(rollo(), Depth::Back);
  updateFinishLine();
}

void RebuildingRun::onCourseEnd() {
  if (!isMinkaInFrontLane()) setDepth(rollo(), Depth::Front);
  after("setupEnding", runOutSeconds, [this] {
    _game._activeGamePhase = ViraruDozPhase::Racing;
    // Must come before the road brakes: a tied Rollo would take its falling speed and stop with it
    // in 0.2 s, instead of rolling out over 0.5 s.
    untie(rollo());
    road().animateTo(0, roadBrakeSeconds);
    rollo()->speed.animateTo(0, rolloBrakeSeconds);
    after("waitBeforeDrivingBack", beforeRaceSeconds,
          [this] { _game.emitMessage(_game.onStartRacingPhase); });
  });
}

int RebuildingRun::obstacleCount() const {
  return static_cast<int>(_game.get_obstaclesSequence().obstacles.size());
}

// A stop does not change the direction, so this stays true at speed 0 until the road runs forward.
bool RebuildingRun::isBackingUp() const {
  return _game.get_scrollManager()->get_direction() == ScrollDirection::Backward;
}

}  // namespace tumblewick::viraruDoz
