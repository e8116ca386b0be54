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

  Connection leaving;
  signal.connectOnce([&](int) {
    leaving->dispose();
    signal.connect(recorder("late"));
    signal.emit(2);
  });
  leaving = signal.connect(recorder("leaving"));
  signal.connect(recorder("steady"));
  signal.emit(1);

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
  EXPECT_EQ(held.use_count(), 1);
}

TEST(Value, ReportsOnlyRealChanges) {
  Value<int> value(1);
  std::vector<std::pair<int, int>> heard;
  value.watch([&](int now, int before) { heard.emplace_back(now, before); });
  value.set(1);
  value.set(5);
  EXPECT_THAT(heard, ElementsAre(std::pair(1, 1), std::pair(5, 1)));
}

TEST(AnimatedValue, GlidesFromWhereItIsEndsOnItsTargetAndStopsWhenSet) {
  AnimatedValue value(10);
  value.animateTo(20, 1, Ease::QuadIn);
  value.update(0.5);
  EXPECT_DOUBLE_EQ(value.get(), 12.5);

  const auto first = value.animation();
  value.animateBy(0.1, 0.3);
  EXPECT_NE(value.animation(), first);
  value.update(7);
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
      ASSERT_NEAR(eased(curve, i / steps), eased(curve, (i + 1) / steps), 0.02) << name << i;
    }
  }
}

}  // namespace
}  // namespace engine
