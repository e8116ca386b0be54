#include "engine/core/Ease.h"

#include <array>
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

double backIn(double t, double overshoot) {
  return t * t * ((overshoot + 1) * t - overshoot);
}

double elasticIn(double t, double period) {
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

/// An "In" curve; "Out" and "InOut" are its reflections. Back and elastic take a shape of their own
/// for "InOut", as is usual there, since each half of it has half the time.
struct Family {
  double (*in)(double t, double shape);
  double shape = 0;
  double inOutShape = 0;
};

constexpr double backOvershoot = 1.70158;  // Pulls back by a tenth of the way.
constexpr double backInOutOvershoot = backOvershoot * 1.525;
constexpr double elasticPeriod = 0.3;  // Of the way's time.
constexpr double elasticInOutPeriod = 0.45;

/// In the order of `Ease`.
constexpr std::array<Family, 10> families = {{
    {[](double t, double /*shape*/) { return t * t; }},
    {[](double t, double /*shape*/) { return t * t * t; }},
    {[](double t, double /*shape*/) { return t * t * t * t; }},
    {[](double t, double /*shape*/) { return t * t * t * t * t; }},
    {[](double t, double /*shape*/) { return 1 - std::cos(t * pi / 2); }},
    {[](double t, double /*shape*/) { return 1 - bounceOut(1 - t); }},
    {[](double t, double /*shape*/) { return 1 - std::sqrt(1 - t * t); }},
    {[](double t, double /*shape*/) { return std::exp2(10 * (t - 1)); }},
    {backIn, backOvershoot, backInOutOvershoot},
    {elasticIn, elasticPeriod, elasticInOutPeriod},
}};

}  // namespace

double eased(Ease curve, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (curve == Ease::Linear) return t;

  const std::size_t index = ordinal(curve) - ordinal(Ease::QuadIn);
  const Family& family = families.at(index / 3);
  switch (index % 3) {
    case 0:
      return family.in(t, family.shape);
    case 1:
      return 1 - family.in(1 - t, family.shape);
    default: {
      const double shape = family.inOutShape;
      return t < 0.5 ? family.in(2 * t, shape) / 2 : 1 - family.in(2 - 2 * t, shape) / 2;
    }
  }
}

}  // namespace engine
