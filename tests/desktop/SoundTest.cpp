#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/Files.h"
#include "desktop/Loudspeaker.h"
#include "desktop/Mp3.h"
#include "playthrough/fixture/TemporaryFolder.h"

namespace desktop {
namespace {

std::shared_ptr<Mp3Sound> click() {
  return std::make_shared<Mp3Sound>(readFile(findAssets({}) / "common/sounds/click_Next.mp3"));
}

std::string samplesOf(const Mp3Sound& sound) {
  std::string samples(4 * 1024 * 1024, '\0');
  samples.resize(Mp3Decoder(sound.bytes()).read(std::as_writable_bytes(std::span(samples))));
  return samples;
}

TEST(SoundTest, WithoutADeviceASoundStillTakesItsTime) {
  SDL_setenv("SDL_AUDIODRIVER", "none-such", 1);
  Loudspeaker loudspeaker;
  const auto sound = click();
  const auto once = loudspeaker.play(sound, 1, false);

  EXPECT_FALSE(once->advance(sound->seconds() * 0.95));
  EXPECT_TRUE(once->advance(sound->seconds() * 0.1));
  EXPECT_FALSE(loudspeaker.play(sound, 1, true)->advance(sound->seconds() * 3));
}

TEST(SoundTest, ALoopReachesTheDeviceWithoutAGap) {
  const playthrough::TemporaryFolder folder;
  const auto mix = folder.path() / "mix.raw";
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "2", 1);
  const auto sound = click();
  {
    Loudspeaker loudspeaker;
    const auto loop = loudspeaker.play(sound, 1, true);
    // Silent playings of the same sound count the time in the device's own samples.
    for (int round = 0; round < 3; ++round) {
      const auto measure = loudspeaker.play(sound, 0, false);
      while (!measure->advance(0)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(loop->advance(60));
  }

  const std::string samples = samplesOf(*sound);
  EXPECT_EQ(samples.size(), std::llround(sound->seconds() * 44100) * 4);
  EXPECT_NE(readFile(mix).find(samples + samples), std::string::npos);
}

/// The mean of the samples, as a fraction of full scale.
double offsetOf(const std::string& fileBytes) {
  Mp3Decoder decoder(fileBytes);
  std::array<std::int16_t, 16384> samples{};
  double sum = 0;
  std::size_t count = 0;
  while (const std::size_t bytes = decoder.read(std::as_writable_bytes(std::span(samples)))) {
    for (const std::int16_t sample : std::span(samples).first(bytes / sizeof(std::int16_t))) {
      sum += sample;
    }
    count += bytes / sizeof(std::int16_t);
  }
  constexpr double fullScale = 32768;
  return count == 0 ? 0 : sum / static_cast<double>(count) / fullScale;
}

// A sound that sits off centre clicks as it starts and ends, and since its level was set with the
// offset counted, what is heard of it is softer than the level says.
TEST(SoundTest, EveryShippedSoundIsCentredOnSilence) {
  constexpr double toleratedOffset = 0.005;
  const auto assets = findAssets({});
  int sounds = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.path().extension() != ".mp3") continue;
    ++sounds;
    const double offset = offsetOf(readFile(entry.path()));
    EXPECT_LE(std::abs(offset), toleratedOffset)
        << entry.path().lexically_relative(assets).string() << " sits " << offset * 100
        << " % of full scale off centre";
  }
  EXPECT_GT(sounds, 0);
}

}  // namespace
}  // namespace desktop
