#include <filesystem>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

#include "desktop/Files.h"
#include "engine/display/Pointer.h"
#include "engine/display/Stage.h"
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

// A finger comes onto a card as it presses; a mouse comes first, and may rest there. The card says
// its name as the pointer comes, and a press that comes while it does so adds nothing.
TEST_F(Menu, ACardSaysItsNameOnceForAPress) {
  struct Case {
    const char* what;
    std::function<void(drive::Driver&, engine::Point)> act;
    int times = 1;
  };
  const auto finger = [](drive::Driver& driver, engine::Point at) {
    auto& system = driver.system();
    system.pointer().submitDown(system.stage().viewport().apply(at), engine::PointerSource::Touch);
  };
  const std::vector<Case> cases{
      {"a finger", finger},
      {"a mouse that comes and presses",
       [](drive::Driver& driver, engine::Point at) {
         driver.move(at);
         driver.step(20);
         driver.down(at);
       }},
      {"a mouse that only comes", [](drive::Driver& driver, engine::Point at) { driver.move(at); }},
      {"a mouse that comes twice, and presses",
       [](drive::Driver& driver, engine::Point at) {
         for (const engine::Point place : {at, engine::Point{at.x, 740}, at}) {
           driver.move(place);
           driver.step(10);
         }
         driver.down(at);
       },
       2},
  };
  for (const Case& each : cases) {
    launch();
    stepUntilScene("MenuScene");
    stepSeconds(2);
    driver().sounds.clear();
    each.act(driver(), driver().find(race.card).value().middle());
    driver().step();
    EXPECT_EQ(timesHeard(race.name), each.times) << each.what;
  }

  // Once the name has been said, a press says it again.
  driver().step(5 * 60);
  driver().sounds.clear();
  driver().down(driver().find(race.card).value().middle());
  EXPECT_EQ(timesHeard(race.name), 1);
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

/// Files spoilt where they lie, as by a failing disk: the size that the pack records is kept, the
/// bytes are junk.
class DamagedPack : public FailingPack {
 protected:
  static constexpr const char* notice = "sounds/bootstrap_vo01";

  void spoil(const fs::path& file) const {
    const auto bytes = fs::file_size(assets / file);
    ASSERT_TRUE(fs::remove(assets / file));
    std::string junk(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i) junk[i] = static_cast<char>(i * 7919 % 251);
    std::ofstream(assets / file, std::ios::binary) << junk;
    ASSERT_EQ(fs::file_size(assets / file), bytes);
  }

  void mend(const fs::path& file) const {
    fs::remove(assets / file);
    restore(file);
  }

  /// Waits for the notice that a pack has failed, and checks that it says so once.
  void awaitNotice(const fs::path& file) {
    stepUntil("the notice", [&] {
      const auto button = driver().find("recover");
      return button && button->pressable;
    });
    EXPECT_THAT(problems, ElementsAre(testing::HasSubstr(file.filename().string())));
    EXPECT_EQ(timesHeard(notice), 1);
    EXPECT_GT(inkOfTheWayBack(0x3d8bfd), 4 * inkOfTheWayBack(0xff8c42)) << "blue, as going back is";
    problems.clear();
  }

  /// How many pixels of the notice's button have about that colour, on a stage of design size.
  std::size_t inkOfTheWayBack(desktop::Texel colour) {
    const desktop::Bitmap shot = driver().draw();
    const engine::Rect box = driver().find("recover").value().box;
    const auto isNear = [&](desktop::Texel texel) {
      for (const int shift : {0, 8, 16}) {
        if (std::abs(int(texel >> shift & 0xff) - int(colour >> shift & 0xff)) > 12) return false;
      }
      return true;
    };
    std::size_t inked = 0;
    for (int y = int(box.y); y < int(box.y + box.height) && y < shot.height; ++y) {
      for (int x = int(box.x); x < int(box.x + box.width) && x < shot.width; ++x) {
        inked += isNear(shot.row(y)[x]) ? 1 : 0;
      }
    }
    return inked;
  }

  /// The way out that the notice offers, which leads to the menu.
  void goBack() {
    tap("recover");
    stepUntilScene("MenuScene");
  }

  std::vector<std::string> problems;
  engine::ProblemCatcher everyProblem{
      [this](const std::string& problem) { problems.push_back(problem); }};
};

TEST_F(DamagedPack, ASceneOfAGameGivesTheNoticeWhichSpeaksOnceAndLeadsBack) {
  const std::pair<Game, fs::path> cases[] = {
      {games[2], "game_VidadavUdirad/vidadavUdiradSplash.scene"},
      {race, "game_ZiruraDada/quitModal.scene"},
      {games[1], "game_ViraruDoz/forestQuitModal.scene"},
  };
  for (const auto& [game, file] : cases) {
    SCOPED_TRACE(file);
    spoil(file);
    launch({.assets = assets});
    tap("next");
    tap(game.card);
    awaitNotice(file);
    goBack();
    mend(file);
  }
}

// One letter changed, as a bad sector may leave it: the dialog still reads, but would never lower
// the shield that it holds over its buttons while it comes, and nothing could be pressed.
TEST_F(DamagedPack, AFileWithOneLetterChangedGivesTheNoticeToo) {
  const fs::path file = "game_ZiruraDada/quitModal.scene";
  std::string text = desktop::readFile(assets / file);
  const auto letter = text.find("onStarted=\"lowerShield\"");
  ASSERT_NE(letter, std::string::npos);
  text[letter + std::string_view("onStarted=\"lowerShiel").size()] = 'D';
  ASSERT_TRUE(fs::remove(assets / file));
  std::ofstream(assets / file, std::ios::binary) << text;

  launch({.assets = assets});
  tap("next");
  tap(race.card);
  awaitNotice(file);
  goBack();
}

TEST_F(DamagedPack, ASceneThatTheTitleLoadsCanBeTriedAgainOnceMended) {
  for (const fs::path file : {"menu/MenuScene.scene", "common/loadGameScene.scene"}) {
    SCOPED_TRACE(file);
    spoil(file);
    launch({.assets = assets});
    awaitNotice(file);
    mend(file);
    goBack();
  }
}

}  // namespace
}  // namespace menu
