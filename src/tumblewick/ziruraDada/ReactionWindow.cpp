/*
 * Holds the obstacle's tile weakly, so a tile that no longer exists counts as no obstacle.
 */
#include "tumblewick/ziruraDada/ReactionWindow.h"

#include <utility>

#include "tumblewick/ziruraDada/Bg.h"
#include "tumblewick/ziruraDada/Car.h"

namespace tumblewick::ziruraDada {

void ReactionWindow::open(ArrowInput expectedInput, const std::shared_ptr<Bg>& obstacle) {
  _expectedInput = expectedInput;
  _obstacle = obstacle;
}

void ReactionWindow::pass() {
  const auto tile = std::exchange(_obstacle, {}).lock();
  if (!tile) return;
  tile->isSuccess = true;
  tile->rattraperMissedObstacles();
}

void ReactionWindow::miss() const {
  if (const auto tile = _obstacle.lock()) tile->isSuccess = false;
}

double ReactionWindow::rewindDistance(const Car& car, const Bg* lastStraight) const {
  const double carBack = car.getBounds(CarBounds::Back);
  if (const auto tile = _obstacle.lock()) {
    // A tile 400 high with a trigger offset of 150 gives a run-up of 50. With its bottom edge at
    // 600 and a vehicle 100 high whose back is at 700, the road rolls back 600 + 50 - 600 = 50.
    const double runUp = tile->info->height / 2 - tile->get_triggerDiffY();
    return tile->bottomEdge() + runUp - (carBack - car.info->height);
  }
  return lastStraight != nullptr ? lastStraight->bottomEdge() - carBack : 0;
}

void ReactionWindow::rearm() {
  const auto tile = std::exchange(_obstacle, {}).lock();
  if (!tile) return;
  tile->reset();
  close();
}

}  // namespace tumblewick::ziruraDada
