#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using std::numbers::pi;

/// A ball that lands at 1 and rebounds three times.
double bounceOut(double t) {
  constexpr double span = 2.75;
  const auto arc = [t](double top, double height) {
    return 1 - height + std::pow(t * span - top, 2);
  };
  if (t < 1 / span) return arc(0, 1);
  if (t < 2 / span) return arc(1.5, 1.0 / 4);
  if (t < 2.5 / span) return arc(2.25, 1.0 / 16);
  return arc(2.625, 1.0 / 64);
}

constexpr double backOvershoot = 1.70158;  // Pulls back by a tenth of the way.
constexpr double elasticPeriod = 0.3;

/// The "In" curve of each family, in the order of `Ease`. "Out" and "InOut" are its reflections.
constexpr std::array<double (*)(double), 10> inCurves = {
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return t * t * t * t; },
    [](double t) { return t * t * t * t * t; },
    [](double t) { return 1 - std::cos(t * pi / 2); },
    [](double t) { return 1 - bounceOut(1 - t); },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    [](double t) { return std::exp2(10 * (t - 1)); },
    [](double t) { return t * t * ((backOvershoot + 1) * t - backOvershoot); },
    [](double t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / elasticPeriod); },
};

}  // namespace

double eased(Ease curve, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (curve == Ease::Linear) return t;

  const std::size_t index = ordinal(curve) - ordinal(Ease::QuadIn);
  const auto in = inCurves.at(index / 3);
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
