// Every scene of the game, each run by itself from its start. Objects become visible, move and
// are spawned as a scene runs, so it is looked at all the while.
#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "config/EmbeddedConfig.h"
#include "engine/assets/ProjectConfig.h"
#include "playthrough/fixture/Playthrough.h"

namespace playthrough {
namespace {

namespace fs = std::filesystem;

/// Long enough for the forest to ask its first question, with nobody pressing anything.
constexpr double secondsOfEach = 60;
constexpr double secondsBetweenLooks = 0.1;

std::vector<fs::path> sceneSources() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(WHEELO_CONTENT)) {
    if (entry.path().extension() == ".scene") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

class EveryScene : public Playthrough, public testing::WithParamInterface<engine::Size> {};

// A press on the middle of something to press goes to it, or to something that the child can see
// there, such as a dialog, or to a shield that shuts out every press for a moment.
TEST_P(EveryScene, LeavesNoPressToWhatCannotBeSeen) {
  const auto files = sceneSources();
  ASSERT_EQ(files.size(),
            engine::ProjectConfig::parse(embeddedProjectConfig()).sceneNames().size());

  std::map<std::string, int> faults;  // By how many looks met them.
  std::vector<std::string> problems;
  for (const fs::path& file : files) {
    const engine::ProblemCatcher catcher([&](const std::string& problem) {
      problems.push_back(file.stem().string() + ": " + problem);
    });
    launch({.size = GetParam(), .scene = file});
    for (double seconds = 0; seconds < secondsOfEach; seconds += secondsBetweenLooks) {
      stepSeconds(secondsBetweenLooks);
      for (const auto& fault : driver().unseenCovers()) {
        ++faults[driver().topScene() + ": " + fault];
      }
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty());
  // The title sets the flag that tells the race whether to lay a new road.
  EXPECT_THAT(problems, testing::ElementsAre("ziruraDada: Class cast error"));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScene,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1364, 768}),
                         [](const auto& size) {
                           return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace playthrough
