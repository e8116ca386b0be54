#include <filesystem>

#include <gmock/gmock.h>

#include "engine/display/TextSprite.h"
#include "menu/Arcade.h"

namespace menu {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Menu : public Arcade {
 protected:
  /// Empty when it is out of sight.
  std::string textOf(const std::string& name) {
    const auto object = driver().find(name).value();
    return object.visible ? object.entity->get<engine::TextSprite>()->text() : "";
  }
};

TEST_F(Menu, FollowsTheTitleByItselfWithMusicAndAQuestion) {
  launch();
  stepUntilScene("MenuScene");
  stepSeconds(2);
  EXPECT_THAT(driver().sounds, ElementsAre("sounds/intro_games", "sounds/co_vo01",
                                           "sounds/wr_generic", "sounds/co_vo02"));
}

TEST_F(Menu, EachCardLeadsToItsGameAndBackWhichReleasesItsPack) {
  launch();
  tap("next");
  for (const Game& game : games) {
    SCOPED_TRACE(game.card);
    tap(game.card);
    EXPECT_GT(timesHeard(game.name), 0);
    stepUntilScene("loadGameScene", 1);
    stepUntilScene(game.splash);
    EXPECT_TRUE(isLoaded(game.pack));

    tap("back");
    stepUntilScene("loaderScene");
    stepUntilScene("MenuScene");
    EXPECT_FALSE(isLoaded(game.pack));
    EXPECT_TRUE(isLoaded("bootstrap"));
  }
}

TEST_F(Menu, ShowsTheStoredBadgesRunAfterRun) {
  const auto part = [](int easy, int medium, int hard) {
    return nlohmann::json{{"nbBadges", easy + medium + hard},
                          {"nbBadgesEasy", easy},
                          {"nbBadgesMedium", medium},
                          {"nbBadgesHard", hard}};
  };
  storeBadges({{"RNRaceScore", part(2, 0, 11)},
               {"viraruDozScore", part(0, 1, 0)},
               {"vidadavUdiradScore", part(0, 0, 0)}});

  for (int run = 0; run < 2; ++run) {
    launch();
    stepUntilScene("MenuScene");
    stepSeconds(1);
    EXPECT_EQ(textOf("raceCount"), "13");
    EXPECT_EQ(textOf("forestCount"), "1");
    EXPECT_EQ(textOf("airportCount"), "0");

    enter(race);
    tap("play");
    tap("Minka");
    stepUntilScene("difficultySelection");
    stepSeconds(1);
    EXPECT_EQ(textOf("EasyCount"), "2");
    EXPECT_EQ(textOf("MediumCount"), "");
    EXPECT_EQ(textOf("HardCount"), "11");
  }
}

TEST_F(Menu, OnlyTheFirstOfTwoCardsCounts) {
  launch();
  stepUntilScene("MenuScene");
  stepSeconds(1);
  const engine::Point other = driver().find("airportCard").value().middle();
  tap(race.card);
  driver().tap(other);
  stepUntilScene(race.splash);
  EXPECT_FALSE(isLoaded("game_VidadavUdirad"));
}

/// Plays on links to the built packs, so that a file can be taken away and put back.
class FailingPack : public Arcade {
 protected:
  FailingPack() {
    for (const auto& entry : fs::recursive_directory_iterator(WHEELO_BUILT_ASSETS)) {
      if (entry.is_regular_file()) restore(entry.path().lexically_relative(WHEELO_BUILT_ASSETS));
    }
  }

  void lose(const fs::path& file) const { ASSERT_TRUE(fs::remove(assets / file)); }
  void restore(const fs::path& file) const {
    fs::create_directories((assets / file).parent_path());
    fs::create_symlink(WHEELO_BUILT_ASSETS / file, assets / file);
  }

  playthrough::TemporaryFolder folder;
  const fs::path assets = folder.path() / "assets";
  engine::ProblemCatcher onlyTheLostFile{
      [](const std::string& problem) { EXPECT_THAT(problem, testing::HasSubstr("_title.png")); }};
};

TEST_F(FailingPack, OfAGameLeadsBackToTheMenu) {
  const fs::path file = "game_ZiruraDada/images/WRIII_G1_title.png";
  lose(file);
  launch({.assets = assets});
  tap(race.card);
  tap("recover");
  stepUntilScene("MenuScene");

  restore(file);
  enter(race);
}

TEST_F(FailingPack, OfTheMenuCanBeTriedAgainOnTheTitleAndOnTheWayBack) {
  const fs::path file = "menu/images/WRIII_S1_title.png";
  const auto failTwiceThenRecover = [&] {
    tap("recover");
    stepUntil("another offer", [&] { return driver().find("recover").value().pressable; });
    restore(file);
    tap("recover");
    stepUntilScene("MenuScene");
  };
  lose(file);
  launch({.assets = assets});
  failTwiceThenRecover();

  enter(race);
  lose(file);
  tap("back");
  failTwiceThenRecover();
}

}  // namespace
}  // namespace menu
