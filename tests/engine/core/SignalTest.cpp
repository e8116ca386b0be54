/*
 * Checks signals, watched values, animated values and the easing curves that move them. Signals
 * are tried with listeners that change or destroy them in mid-emission. Curves are compared with
 * known points and closed forms, and walked in small steps to find jumps.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/core/AnimatedValue.h"
#include "engine/core/Signal.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Signal, ChangesMadeDuringAnEmissionTakeEffectWhenItEnds) {
  Signal<int> signal;
  std::vector<std::string> heard;
  const auto recorder = [&](const std::string& who) {
    return [&heard, who](int number) { heard.push_back(who + std::to_string(number)); };
  };

  // Declared ahead of the listener that captures it by reference, and filled before anything is
  // emitted.
  Connection leaving;
  signal.connectOnce([&](int) {
    leaving->dispose();
    signal.connect(recorder("late"));
    signal.emit(2);
  });
  leaving = signal.connect(recorder("leaving"));
  signal.connect(recorder("steady"));
  signal.emit(1);

  // The nested emit(2) waits until emit(1) is over. So "leaving" still hears 1, "late" hears only
  // 2, and the listener connected once does not run again.
  EXPECT_THAT(heard, ElementsAre("leaving1", "steady1", "steady2", "late2"));
}

TEST(Signal, AListenerMayDestroyIt) {
  auto signal = std::make_unique<Signal<>>();
  bool secondHeard = false;
  signal->connect([&] { signal.reset(); });
  const auto second = signal->connect([&] { secondHeard = true; });
  signal->emit();

  EXPECT_TRUE(secondHeard);
  EXPECT_TRUE(second->isDisposed());
}

TEST(Signal, DisconnectingLetsGoOfWhatTheListenerHolds) {
  Signal<> signal;
  const auto held = std::make_shared<int>();
  const auto connection = signal.connect([held] {});
  connection->dispose();
  // The connection object is still alive here, so it is dispose() itself that must drop the
  // listener's copy.
  EXPECT_EQ(held.use_count(), 1);
}

TEST(Value, ReportsOnlyRealChanges) {
  Value<int> value(1);
  std::vector<std::pair<int, int>> heard;
  value.watch([&](int now, int before) { heard.emplace_back(now, before); });
  value.set(1);
  value.set(5);
  // Watching reports the current value at once as (1, 1); setting 1 again is silent.
  EXPECT_THAT(heard, ElementsAre(std::pair(1, 1), std::pair(5, 1)));
}

TEST(AnimatedValue, GlidesFromWhereItIsEndsOnItsTargetAndStopsWhenSet) {
  AnimatedValue value(10);
  value.animateTo(20, 1, Ease::QuadIn);
  value.update(0.5);
  // Halfway through, QuadIn has covered 0.25 of the way from 10 to 20.
  EXPECT_DOUBLE_EQ(value.get(), 12.5);

  const auto first = value.animation();
  value.animateBy(0.1, 0.3);
  EXPECT_NE(value.animation(), first);
  value.update(7);
  // The step of 7 seconds overshoots the 0.3 by far, yet the value lands exactly on its target,
  // counted from 12.5 and not from the abandoned 20.
  EXPECT_EQ(value.get(), 12.5 + 0.1);
  EXPECT_FALSE(value.isAnimating());

  value.animateTo(0, 1);
  value.set(3);
  value.update(0.5);
  EXPECT_EQ(value.get(), 3);
}

TEST(Ease, EachCurveHasItsShapeAndNoJumps) {
  const std::pair<std::string_view, double> atAQuarter[] = {
      {"Linear", 0.25},        {"QuadIn", 0.0625},    {"QuadOut", 0.4375},
      {"QuadInOut", 0.125},    {"CubeOut", 0.578125}, {"QuartInOut", 0.03125},
      {"QuintIn", 0.000977},   {"SineOut", 0.382683}, {"BounceOut", 0.472656},
      {"CircIn", 0.031754},    {"ExpoOut", 0.823223}, {"BackIn", -0.064137},
      {"ElasticOut", 0.911612}};
  for (const auto& [name, expected] : atAQuarter) {
    EXPECT_NEAR(eased(fromName<Ease>(name).value(), 0.25), expected, 1e-5) << name;
  }

  constexpr int steps = 10'000;
  for (const auto name : namesOf(Ease{})) {
    const Ease curve = fromName<Ease>(name).value();
    for (double i = 0; i < steps; ++i) {
      // Neighbours lie 0.0001 apart. The limit leaves room for steep ends: CircIn climbs by about
      // 0.014 in its last step.
      ASSERT_NEAR(eased(curve, i / steps), eased(curve, (i + 1) / steps), 0.02) << name << i;
    }
  }
}

TEST(Ease, BackAndElasticInOutHaveTheUsualShapesAndMeetInTheMiddle) {
  using std::numbers::pi;
  // The usual closed forms, written apart from the reflections that the curves are made of.
  const auto backInOut = [](double t) {
    constexpr double s = 1.70158 * 1.525;
    const double u = 2 * t;
    if (u < 1) return u * u * ((s + 1) * u - s) / 2;
    const double v = u - 2;
    return (v * v * ((s + 1) * v + s) + 2) / 2;
  };
  const auto elasticInOut = [](double t) {
    constexpr double period = 0.45;
    // A quarter period makes the sine -1 at the middle, where the halves give 1 / 2 and -1 / 2 +
    // 1, both 0.5.
    constexpr double shift = period / 4;
    const double u = 2 * t - 1;
    const double wave = std::sin((u - shift) * 2 * pi / period);
    return u < 0 ? -std::exp2(10 * u) * wave / 2 : std::exp2(-10 * u) * wave / 2 + 1;
  };

  // Lambdas without captures convert to plain function pointers, so both fit one array.
  const std::pair<Ease, double (*)(double)> curves[] = {{Ease::BackInOut, backInOut},
                                                        {Ease::ElasticInOut, elasticInOut}};
  for (const auto& [curve, expected] : curves) {
    for (const double t : {0.05, 0.2, 0.35, 0.45, 0.55, 0.7, 0.85, 0.95}) {
      EXPECT_NEAR(eased(curve, t), expected(t), 1e-12) << nameOf(curve) << " at " << t;
    }
    EXPECT_NEAR(eased(curve, 0.5 - 1e-9), 0.5, 1e-6) << nameOf(curve);
    EXPECT_NEAR(eased(curve, 0.5 + 1e-9), 0.5, 1e-6) << nameOf(curve);
    // The ends are checked exactly and apart from the closed forms, as the elastic one is slightly
    // off 0 at t = 0.
    EXPECT_EQ(eased(curve, 0), 0);
    EXPECT_EQ(eased(curve, 1), 1);
  }
}

}  // namespace
}  // namespace engine
