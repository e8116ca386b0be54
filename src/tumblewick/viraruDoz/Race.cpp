/*
 * Stages the final dash as a chain of named timers and obstacle events. Once the iris has
 * reopened, both vehicles get full speed, and after they are tied the road's speed drives them.
 * Between obstacles a looping script sways them. An obstacle's arrival ends the swaying, and the
 * vehicle ahead changes lane with the other close behind; its departure brings both back to the
 * middle, where they sway again. Who is ahead is read from the sprites' `x` at the moment it is
 * needed.
 */
#include "tumblewick/viraruDoz/Race.h"

#include "engine/core/Random.h"
#include "tumblewick/Range.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {
namespace {

using engine::Ease;

constexpr double raceSpeed = 1000;  // Pixels per second.
constexpr double headStartPixels = 220;
constexpr double middleLane =
    (ViraruDozManager::wheeloTopYLoc + ViraruDozManager::minkaFrontYLoc) / 2;

constexpr double irisOpeningSeconds = 0.8;
constexpr double roadSpeedUpSeconds = 2;
/// For this long the vehicles outrun the road, and so drive into view.
constexpr double untiedSeconds = 1;
constexpr double laneChangeSeconds = 0.3;
constexpr double followSeconds = 0.15;
constexpr double runOutSeconds = 0.2;
constexpr double brakeSeconds = 0.3;
constexpr double beforeEndSeconds = 0.1;

constexpr double leastSwingPixels = 10;
constexpr double mostSwingPixels = 25;
constexpr double swingSecondsPerPixel = 0.03;
constexpr double longestRestSeconds = 0.5;

bool tossCoin() {
  return engine::random::real() < 0.5;
}

}  // namespace

void Race::begin() {
  throughIris(
      rollo(), {"moveToRacing", "moveToRacing2", irisOpeningSeconds}, [this] { lineUp(); },
      [this] { start(); });
}

// Runs in the dark. Rollo's `x` is read after `setWheelosLoc`, and both vehicles start from it; a
// coin then decides who is set back 220 pixels and has to follow.
void Race::lineUp() {
  _game.setWheelosLoc();
  _game.get_scrollManager()->resetPosition();
  const double x = rollo()->get_sprite()->x.get();
  for (const auto& wheelo : {rollo(), minka()}) wheelo->get_sprite()->setPosition({x, middleLane});
  (tossCoin() ? minka() : rollo())->get_sprite()->x.add(-headStartPixels);
}

void Race::start() {
  for (const auto& wheelo : {rollo(), minka()}) wheelo->speed.set(raceSpeed);
  startWobbling();
  road().animateTo(raceSpeed, roadSpeedUpSeconds);
  // The road takes 2 s to reach 1000, so during the first second the vehicles gain on it. Once
  // tied, they take the road's speed from its next change on and hold their place.
  after("racing", untiedSeconds, [this] {
    tie(minka());
    tie(rollo());
  });
}

void Race::onViraruDozEvent(ViraruDozEvent event) {
  if (event == ViraruDozEvent::OnObstacleEnters) dodge();
  if (event == ViraruDozEvent::OnObstacleLeaves) backToMiddle();
}

void Race::dodge() {
  // The loop works on the sprite's `y` and would pull against the lane change.
  stopWobbling();
  const double lane = freeLane();
  leader()->lane().animateTo(lane, laneChangeSeconds, Ease::QuadIn);
  for (const auto& wheelo : {minka(), rollo()}) setDepth(wheelo, depthIn(lane));
  updateFinishLine();
  after("avanceWheelo", followSeconds,
        [this, lane] { second()->lane().animateTo(lane, laneChangeSeconds, Ease::QuadInOut); });
}

// The leader sets off at 0 s and the other at 0.15 s, each for 0.3 s. Swaying starts at 0.45 s,
// when the second has arrived too.
void Race::backToMiddle() {
  leader()->lane().animateTo(middleLane, laneChangeSeconds);
  after("avance2", followSeconds, [this] {
    second()->lane().animateTo(middleLane, laneChangeSeconds);
    after("script", laneChangeSeconds, [this] { startWobbling(); });
  });
}

// The road brakes from 0.2 s to 0.5 s. The vehicles' own braking starts at 0.4 s, and the game's
// end is announced at 0.5 s, as the road comes to rest.
void Race::onCourseEnd() {
  after("ending", runOutSeconds, [this] {
    road().animateTo(0, brakeSeconds, Ease::QuadOut);
    after("ending2", runOutSeconds, [this] {
      for (const auto& wheelo : {rollo(), minka()}) {
        wheelo->speed.animateTo(0, brakeSeconds, Ease::QuadOut);
      }
      after("end", beforeEndSeconds, [this] {
        _game.updateBadge();
        _game.emitMessage(_game.onEndGame);
      });
    });
  });
  // Runs at once, ahead of the timers set above.
  stopWobbling();
}

engine::StepPtr Race::wobble(const engine::AnimatedRef& lane) {
  namespace steps = engine::steps;
  const double pixels = Range(leastSwingPixels, mostSwingPixels).getRandomVal();
  const double rest = engine::random::real() * longestRestSeconds;
  const double swing = tossCoin() ? pixels : -pixels;
  const double seconds = pixels * swingSecondsPerPixel;
  // The three moves add up to 0, so repeating them causes no drift. A draw of 20 pixels goes to
  // +20, then -20, then back to 0, in 0.6 s each.
  return steps::repeat(steps::sequence({
      steps::animateBy(lane, swing, seconds, Ease::QuadIn),
      steps::delay(rest),
      steps::animateBy(lane, -2 * swing, seconds, Ease::QuadInOut),
      steps::delay(rest),
      steps::animateBy(lane, swing, seconds, Ease::QuadOut),
      steps::delay(rest),
  }));
}

void Race::startWobbling() const {
  for (const auto& wheelo : {minka(), rollo()}) {
    const auto lane = engine::valueOf(wheelo->get_sprite(), &engine::Sprite::y);
    wheelo->entity()->emplace<engine::TimedScript>()->run(
        ViraruDozManager::getRacingLoopScript(lane));
  }
}

void Race::stopWobbling() const {
  for (const auto& wheelo : {minka(), rollo()}) {
    if (const auto runner = wheelo->entity()->get<engine::TimedScript>()) runner->dispose();
  }
}

const WheeloPtr& Race::leader() const {
  return rollo()->get_sprite()->x.get() > minka()->get_sprite()->x.get() ? rollo() : minka();
}

}  // namespace tumblewick::viraruDoz
