// The Orvane edition, which the shipped packs leave switched off.
#include <filesystem>

#include <gmock/gmock.h>

#include "desktop/Digest.h"
#include "desktop/Files.h"
#include "forest/player/ForestPlayer.h"
#include "pack/Scenes.h"
#include "playthrough/fixture/Playthrough.h"

namespace playthrough {
namespace {

namespace fs = std::filesystem;
using tumblewick::DifficultyLevel;

/// Plays on a copy of the built packs, in which the forest's scenes are built again with the switch
/// in edition.xml turned on.
class OrvaneEdition : public Playthrough {
 protected:
  // The order matters: the sources and packs are copied, the switch is turned in the copied
  // source, and only then are the scenes expanded from it and the project file written to match.
  OrvaneEdition() {
    const fs::path content = folder.path() / "content";
    fs::copy(WHEELO_SOURCE "/content", content, fs::copy_options::recursive);
    fs::copy(WHEELO_BUILD "/assets", assets, fs::copy_options::recursive);

    const std::string edition = "content/game_ViraruDoz/fragments/edition.xml";
    const std::string off = R"(isForOrvane="false")";
    std::string text = desktop::readFile(folder.path() / edition);
    // If the switch is not spelled exactly so, find gives npos and replace throws, so the tests
    // cannot run by mistake on the ordinary edition.
    folder.write(edition, text.replace(text.find(off), off.size(), R"(isForOrvane="true")"));

    auto config = nlohmann::ordered_json::parse(desktop::readFile(WHEELO_BUILD "/project.json"));
    for (auto& record : config["assets"]["game_ViraruDoz"]) {
      const std::string file = "game_ViraruDoz/" + record["name"].get<std::string>();
      if (!file.ends_with(".scene")) continue;
      const std::string scene = pack::expandScene(content, file);
      folder.write("assets/" + file, scene);
      // The new text differs from the shipped one, so its record needs the new size and digest.
      record["bytes"] = scene.size();
      record["md5"] = desktop::digestOf(scene);
    }
    folder.write("project.json", config.dump());
  }

  TemporaryFolder folder;
  // Must stay below folder, since members are initialised in the order of declaration and this one
  // reads the folder's path.
  const fs::path assets = folder.path() / "assets";
};

// The ordinary game has 3, 4 and 5 obstacles, so 2, 3 and 4 are expected here, with one pick for
// each.
TEST_F(OrvaneEdition, HasItsOwnLinesAndOneObstacleFewerOnEveryLevel) {
  struct Case {
    DifficultyLevel level;
    std::string line;
    int obstacles;
  };
  // Kept outside the loop because badges add up on disk: after Medium, the stored score holds the
  // Easy badge too.
  tumblewick::GameScore expected;
  for (const Case& one : {Case{DifficultyLevel::Easy, "sounds/g3_vo03belvue", 2},
                          Case{DifficultyLevel::Medium, "sounds/g3_vo04belvue", 3},
                          Case{DifficultyLevel::Hard, "sounds/g3_vo05belvue", 4}}) {
    const std::string level(engine::nameOf(one.level));
    SCOPED_TRACE(level);
    launch({.assets = assets});
    tap("forestCard");
    tap("play");
    tap(level);
    stepUntilScene("viraruDoz");
    ASSERT_TRUE(finishForestGame(driver(), framesPerSecond));

    EXPECT_THAT(driver().sounds, testing::Contains(one.line));
    EXPECT_EQ(timesSent("pick"), one.obstacles);
    expected.augmenterBadges(one.level);
    EXPECT_EQ(badgesOnDisk().viraruDozScore, expected);
  }
}

}  // namespace
}  // namespace playthrough
