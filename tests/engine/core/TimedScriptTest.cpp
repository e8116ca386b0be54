/*
 * Runs scripted steps on a sprite's entity and counts how often a call step is reached as frames
 * pass.
 */
#include "engine/core/TimedScript.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TimedScripts : public support::EngineTest {
 protected:
  SpritePtr car = root()->emplaceChild<Sprite>();
  std::shared_ptr<TimedScript> runner = car->entity()->emplace<TimedScript>();
  int calls = 0;
  StepPtr count = steps::call([this] { ++calls; });
};

TEST_F(TimedScripts, StepsFollowOneAnotherAndRepeat) {
  runner->run(steps::repeat(
      steps::sequence({steps::moveBy(car, {10, 5}, 0.5), steps::delay(0.5), count}), 3));
  // Each turn takes 0.5 + 0.5 seconds, so one call has come by 1.5 and all three by 3.5.
  wait(1.5);
  EXPECT_EQ(calls, 1);
  wait(2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(car->position(), (Point{30, 15}));
  EXPECT_FALSE(runner->isRunning());
}

TEST_F(TimedScripts, AnAnimationThatIsReplacedEndsItsStep) {
  runner->run(steps::sequence({steps::animateBy(valueOf(car, &Sprite::y), 100, 60), count}));
  step(2);
  car->y.animateTo(0, 60);
  // The replaced animation had nearly 60 seconds to go, but its step ends now.
  step();
  EXPECT_EQ(calls, 1);
}

TEST_F(TimedScripts, AnEndlessRepeatNeverSpinsAndANewRunnerEndsIt) {
  runner->run(steps::repeat(count));
  step(10);
  car->entity()->emplace<TimedScript>();
  step(10);
  // One call a frame for ten frames, then none once the runner was replaced.
  EXPECT_EQ(calls, 10);
}

TEST_F(TimedScripts, ACallThatDisposesTheEntityIsTheLastStep) {
  runner->run(steps::sequence({steps::call([this] { car->entity()->dispose(); }), count}));
  step(2);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
