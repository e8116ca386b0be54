// Whatever waits, whether a script, a tween, a named timer or the engine's own steps, ends in the
// frame in which its time is reached, however the frame times happen to add up.
#include <cmath>

#include "engine/core/TimedScript.h"
#include "shell/ShellTest.h"
#include "tumblewick/TimerCreator.h"

namespace tumblewick {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Countdowns : public ShellTest {};

TEST_F(Countdowns, EndInTheFrameInWhichTheirTimeIsReached) {
  struct Wait {
    double seconds;
    double hz;
  };
  // In each pair seconds times hz is a whole number of frames, such as 0.25 * 60 = 15. Most of
  // these frame times have no exact binary form, so their sum may fall just short of the wait.
  for (const auto [seconds, hz] :
       {Wait{0.1, 60}, Wait{0.25, 60}, Wait{0.5, 60}, Wait{1, 60}, Wait{2, 60}, Wait{0.1, 30},
        Wait{0.5, 30}, Wait{1, 30}, Wait{2, 30}}) {
    const std::string duration = std::to_string(seconds);
    shutDown();
    play(R"(<layer name="main"><object name="owner" class="ez.Actor"/></layer>
      <script>
        <group name="wait"><ez.Delay duration=")" +
         duration + R"("/><test.Note text="delay"/></group>
        <group name="fade">
          <ez.display.AlphaTo target="owner" duration=")" +
         duration + R"("/><test.Note text="tween"/>
        </group>
      </script>)");

    Texts ended;
    const auto owner = find("owner");
    run("wait");
    run("fade");
    // The timer and the step below report through this local list, the two script groups through
    // notes, so both have to be checked.
    TimerCreator::runAfter(*owner->get<engine::SceneObject>(), "countdown", seconds,
                           [&] { ended.emplace_back("timer"); });
    owner->emplace<engine::TimedScript>()->run(engine::steps::sequence(
        {engine::steps::delay(seconds), engine::steps::call([&] { ended.emplace_back("step"); })}));

    // Rounded, because a plain cast would lose a frame if the product came out just below the
    // whole number.
    const auto frames = static_cast<int>(std::lround(seconds * hz));
    // One frame short of the end nothing may have finished; the single step further down has to
    // finish all four. Their order within that frame is left open.
    step(frames - 1, 1 / hz);
    EXPECT_THAT(takeNotes(), IsEmpty()) << seconds << " s at " << hz;
    EXPECT_THAT(ended, IsEmpty()) << seconds << " s at " << hz;
    step(1, 1 / hz);
    EXPECT_THAT(takeNotes(), UnorderedElementsAre("delay", "tween")) << seconds << " s at " << hz;
    EXPECT_THAT(ended, UnorderedElementsAre("timer", "step")) << seconds << " s at " << hz;
  }
}

}  // namespace
}  // namespace tumblewick
