/*
 * Gives the drives their shared moves: tying a vehicle to the road, choosing its lane and depth,
 * and running steps after a delay. It keeps no state of its own but asks the manager afresh, so
 * lane and depth follow whichever obstacle is visible at the time of the call. The iris change is
 * built from two timers, one nested in the other.
 */
#include "tumblewick/viraruDoz/Run.h"

#include "tumblewick/TimerCreator.h"
#include "tumblewick/viraruDoz/Iris.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {
namespace {

constexpr double irisResetSeconds = 1;

// Shares ownership with the vehicle but points at its speed. Pointers made by separate calls
// compare equal, which is how `untie` finds what `tie` registered.
std::shared_ptr<engine::AnimatedValue> speedOf(const WheeloPtr& wheelo) {
  return {wheelo, &wheelo->speed};
}

}  // namespace

engine::AnimatedValue& Run::road() const {
  return _game.get_scrollManager()->speed;
}

const WheeloPtr& Run::rollo() const {
  return _game.get_rollo();
}

const WheeloPtr& Run::minka() const {
  return _game.get_minka();
}

void Run::tie(const WheeloPtr& wheelo) const {
  _game.get_scrollManager()->syncSpeedWithAnimatedFloat(speedOf(wheelo));
}

void Run::untie(const WheeloPtr& wheelo) const {
  _game.get_scrollManager()->unsyncSpeedWithAnimatedFloat(speedOf(wheelo));
}

void Run::setDepth(const WheeloPtr& wheelo, Depth depth) {
  for (const auto& entity : {wheelo->entity(), wheelo->entity()->parent()}) {
    if (!entity) continue;
    if (depth == Depth::Front) {
      entity->moveToFront();
    } else {
      entity->moveToBack();
    }
  }
}

// Back needs a visible obstacle of type `Objet` and a lane above the front one. The front lane
// itself, or no obstacle, gives Front.
Run::Depth Run::depthIn(double lane) const {
  const auto& obstacle = _game.get_visibleObstacle();
  const bool isStanding = obstacle && obstacle->type == ForestObstacleType::Objet;
  return isStanding && lane < ViraruDozManager::minkaFrontYLoc ? Depth::Back : Depth::Front;
}

// An obstacle at an odd position leaves the front lane free. Without an obstacle the answer is the
// top lane.
double Run::freeLane() const {
  const auto& obstacle = _game.get_visibleObstacle();
  const bool isOdd =
      obstacle && _game.get_obstaclesSequence().isAtOddPosition(obstacle->obstacleNo);
  return isOdd ? ViraruDozManager::minkaFrontYLoc : ViraruDozManager::wheeloTopYLoc;
}

void Run::updateFinishLine() const {
  if (const auto& line = _game.get_finishLineRef()) line->updateDepth();
}

void Run::after(const std::string& name, double seconds, std::function<void()> next) const {
  TimerCreator::runAfter(_game, name, seconds, std::move(next));
}

void Run::throughIris(const WheeloPtr& followed, const IrisTimers& timers,
                      std::function<void()> reset, std::function<void()> end) const {
  const auto iris = Iris::closeOn(*_game.get_sceneSp(), followed->getLocalToGlobal(),
                                  ViraruDozManager::fullScreenXOffset);
  // Neither `reset` nor `end` runs in this case.
  if (!iris) return;
  // The callbacks are held by value because they outlive this call. With an `openingSeconds` of
  // 0.8, `reset` runs at 1 s and `end` at 1.8 s, after the iris is gone.
  after(timers.closed, irisResetSeconds,
        [this, iris, timers, reset = std::move(reset), end = std::move(end)] {
          reset();
          iris->open();
          after(timers.opened, timers.openingSeconds, [iris, end] {
            iris->entity()->dispose();
            end();
          });
        });
}

}  // namespace tumblewick::viraruDoz
