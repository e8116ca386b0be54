/*
 * Plays a fake sound of 1 second and follows its completion, volume and pausing as the fake audio
 * host sees them.
 */
#include "engine/sound/Mixer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Sounds : public support::EngineTest {
 protected:
  PlaybackPtr play(double volume = 1, bool loop = false) {
    return system().mixer().play(std::make_shared<support::FakeSound>("beep", 1), volume, loop);
  }
};

TEST_F(Sounds, ASoundTakesItsTimeWhichStandsStillWhileHidden) {
  const auto beep = play();
  wait(0.5);
  system().setHidden(true);
  wait(5);
  EXPECT_TRUE(host.audio.last("beep").paused);
  system().setHidden(false);
  // Only time spent visible counts: 0.5 + 0.4 = 0.9 is short of the full second, and the next 0.2
  // passes it.
  wait(0.4);
  EXPECT_FALSE(beep->complete.get());
  wait(0.2);
  EXPECT_TRUE(beep->complete.get());
  EXPECT_EQ(system().mixer().playingCount(), 0U);
}

TEST_F(Sounds, ALoopFadesUnderTheMasterVolumeAndEndsOnlyWhenDisposed) {
  const auto music = play(1, true);
  system().mixer().setMasterVolume(0.5);
  music->volume.animateTo(0.2, 0.3);
  wait(3);
  // The sound's own volume of 0.2 is multiplied by the master's 0.5.
  EXPECT_DOUBLE_EQ(host.audio.last("beep").volume, 0.1);
  EXPECT_FALSE(music->complete.get());
  music->dispose();
  EXPECT_TRUE(music->complete.get() && host.audio.last("beep").stopped);
}

TEST_F(Sounds, OneThatCannotStartIsCompleteAtOnce) {
  host.audio.canPlay = false;
  // No step is needed here, so whoever waits for completion is not held up by a silent sound.
  EXPECT_TRUE(play()->complete.get());
}

}  // namespace
}  // namespace engine
