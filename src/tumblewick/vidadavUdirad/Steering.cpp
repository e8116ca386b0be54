/*
 * Checks a planned step in separate stages: keptInArea shortens it, leadsToTrou looks ahead along
 * it, and wayRound searches for another direction. The last two share the ray test in hits, which
 * finds nothing once the physics world is gone.
 */
#include "tumblewick/vidadavUdirad/Steering.h"

#include <algorithm>
#include <cmath>

#include "tumblewick/Helpers.h"

namespace tumblewick::vidadavUdirad {
namespace {

using engine::Point;

constexpr double stepsLookedAhead = 30;
constexpr double sideProbePixels = 30;
constexpr int directionsTried = 36;
constexpr double degreesBetweenTries = 360.0 / directionsTried;

// A point already past an edge has negative room, which turns a step further out into a step back
// to that edge.
double limited(double step, double roomBefore, double roomAfter) {
  if (step > 0) return std::min(step, roomAfter);
  if (step < 0) return -std::min(-step, roomBefore);
  return 0;
}

}  // namespace

Point Steering::getDeplacementFromAngle(double angle) {
  return {std::cos(angle), std::sin(angle)};
}

Point Steering::keptInArea(Point from, Point step) const {
  constexpr double margin = cabineWidth / 2;
  return {limited(step.x, from.x - margin, area.width - (from.x + margin)),
          limited(step.y, from.y, area.height - from.y)};
}

bool Steering::leadsToTrou(Point from, Point step) const {
  if (step == Point{} || (from + step - trou).length() > lateralDistFromTrou) return false;
  // The ray is 30 steps long, so a step of 5 pixels looks 150 ahead.
  return hits(from, step * stepsLookedAhead);
}

std::optional<Point> Steering::wayRound(Point from, double angle) const {
  const bool goesRight = std::cos(angle) >= 0;
  const bool isAbove = from.y < trou.y;
  // Y grows downwards, so above the hole a heading of 0 degrees first tries -10, which points up
  // and away from it. The last of the 36 tries comes back to the starting heading.
  const double turn = goesRight == isAbove ? -degreesBetweenTries : degreesBetweenTries;
  for (int tries = 1; tries <= directionsTried; ++tries) {
    const Point direction =
        getDeplacementFromAngle(Helpers::degToRad(Helpers::radToDeg(angle) + tries * turn));
    if (!hits(from, direction * sideProbePixels)) return direction;
  }
  return std::nullopt;
}

bool Steering::hits(Point from, Point ray) const {
  const auto physics = world.lock();
  return physics && physics->rayCast(Helpers::ptToVec2(from, physics->entity()),
                                     Helpers::ptToVec2(from + ray, physics->entity()));
}

}  // namespace tumblewick::vidadavUdirad
