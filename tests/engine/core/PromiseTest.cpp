/*
 * Records the loop's frame number in each continuation, to pin down when promises run what waits
 * for them, and checks how chains and groups pass on failure and progress.
 */
#include <gmock/gmock.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Promise.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Promises : public testing::Test {
 protected:
  void step(int frames) {
    while (frames-- > 0) loop.step(0.01);
  }
  void note() { frames.push_back(loop.frame()); }

  FrameLoop loop;
  std::vector<std::uint64_t> frames;
};

TEST_F(Promises, APendingOneContinuesAtOnceAndASettledOneNextFrame) {
  const Promise work;
  const auto instant = [&] {
    note();
    return Promise::succeeded();
  };
  work.then(instant).then(instant).then([&] { note(); }).then([&] { note(); });
  step(5);
  work.succeed();
  step(5);
  // Work settles in frame 5 and its continuation runs at once. Each `instant` returns a promise
  // already settled, which costs a frame: 6, then 7. The third returns nothing, so the last shares
  // its frame.
  EXPECT_THAT(frames, ElementsAre(5, 6, 7, 7));
}

TEST_F(Promises, AFailureSkipsTheRestOfTheChainAndOnlyTheFirstOutcomeCounts) {
  const Promise work;
  const Promise end = work.then([&] { note(); }).then([&] { note(); });
  work.fail("broken");
  work.succeed();
  step(2);
  EXPECT_TRUE(frames.empty());
  EXPECT_EQ(end.error(), "broken");
}

TEST_F(Promises, AllReportsTheMeanAndReachesOneBeforeItSucceeds) {
  const Promise first;
  const Promise second;
  std::vector<double> progress;
  const Promise both = Promise::all({first, second});
  both.onProgress([&](double fraction) { progress.push_back(fraction); });

  first.reportProgress(0.5);
  second.succeed();
  EXPECT_TRUE(both.isPending());
  first.succeed();
  // The means are (0.5 + 0) / 2 = 0.25, (0.5 + 1) / 2 = 0.75, and then 1.
  EXPECT_THAT(progress, ElementsAre(0.25, 0.75, 1));
  EXPECT_TRUE(both.hasSucceeded());
}

TEST_F(Promises, AllFailsWithoutWaitingForTheOthers) {
  const Promise failing;
  const Promise both = Promise::all({Promise(), failing});
  failing.fail("broken");
  EXPECT_EQ(both.error(), "broken");
}

}  // namespace
}  // namespace engine
