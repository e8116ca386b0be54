// The shipped race, played from the title on with nothing but the pointer.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "playthrough/fixture/Playthrough.h"
#include "race/player/RacePlayer.h"
#include "tumblewick/GameObject.h"
#include "tumblewick/ziruraDada/RaceScriptManager.h"
#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

namespace playthrough {
namespace {

using testing::Contains;
using testing::Not;

// Drives the race through the same screens a child would use and reads the results from the
// driver, the stored badges and the race's own objects. startRace comes first in most tests; after
// it a test answers or misses obstacles one at a time, or leaves the rest to finishRace through
// expectToEndOn.
class RacePlaythrough : public Playthrough {
 protected:
  /// Ends as the countdown begins.
  void startRace(const std::string& vehicle, const std::string& level, const std::string& help) {
    launch();
    stepUntilScene("MenuScene");
    tap("raceCard");
    stepUntilScene("ziruraDadaLoader");
    tap("play");
    tap(vehicle);
    tap(level);
    stepUntilScene(help);
    tap("play");
    stepUntilScene("ziruraDada");
  }

  /// Gives the arrow that is wanted.
  std::string driveToObstacle() {
    auto& messages = driver().messages;
    // Forgets earlier calls, so that each use waits for a new obstacle and not for one already
    // dealt with.
    messages.clear();
    const auto call = [&] {
      return std::ranges::find_if(messages, [](auto& name) { return name.starts_with("await"); });
    };
    stepUntil("an obstacle", [&] { return call() != messages.end(); });
    // "awaitLeft" becomes "arrowLeft", the name of the object to press.
    return "arrow" + call()->substr(std::string("await").size());
  }

  /// With a burst of wrong arrows, as an excited child would.
  void missObstacle() {
    // Takes the left arrow unless that is the one wanted, so for "arrowUp" it presses "arrowLeft".
    const std::string wrong = driveToObstacle() == "arrowLeft" ? "arrowRight" : "arrowLeft";
    // Looked up once, before the burst, so that the later presses do not depend on the arrow still
    // being there.
    const engine::Point place = driver().find(wrong)->middle();
    for (int press = 0; press < 3; ++press) {
      driver().down(place);
      driver().up(place);
    }
  }

  void expectToEndOn(const std::string& ending) {
    // A failed ASSERT leaves this helper but not the test that called it, which runs on.
    ASSERT_TRUE(finishRace(driver(), framesPerSecond));
    EXPECT_EQ(driver().topScene(), ending);
  }

  // The object has to exist, since the result of find is used without a check.
  bool canPress(const std::string& name) { return driver().find(name)->pressable; }
  int stored(const std::string& counter) { return storedBadges()["RNRaceScore"][counter]; }
  // Returns by value, so that a test can keep one race's road and compare it with that of the
  // next.
  static auto road() { return tumblewick::ziruraDada::RaceScriptManager::lastSequence.value(); }
};

TEST_F(RacePlaythrough, APerfectRaceStoresTheBadgeOfItsLevelAtAnyFrameRate) {
  struct Case {
    std::string vehicle, object, level, help;
    double framesPerSecond;
  };
  // Kept across the three races: the total goes up by one each time while each level's own count
  // is 1, so badges must outlast a new launch.
  int badges = 0;
  for (const Case& one : {Case{"Minka", "minka", "Easy", "helpModal1", 60},
                          Case{"Rolo", "rolo", "Medium", "helpModal2", 144},
                          Case{"Tumbo", "tumbo", "Hard", "helpModal3", 15}}) {
    SCOPED_TRACE(one.level);
    // Set before the race starts, as finishRace is given this rate and the elapsed frames are
    // divided by it.
    framesPerSecond = one.framesPerSecond;
    startRace(one.vehicle, one.level, one.help);
    EXPECT_TRUE(driver().find(one.object));
    const auto began = driver().frame();

    expectToEndOn("successModal");
    // Allows 50 to 74 seconds of game time, which is 750 to 1110 frames at 15 a second and 7200 to
    // 10656 at 144.
    EXPECT_NEAR(static_cast<double>(driver().frame() - began) / framesPerSecond, 62, 12);
    EXPECT_EQ(stored("nbBadges" + one.level), 1);
    EXPECT_EQ(stored("nbBadges"), ++badges);
  }
}

TEST_F(RacePlaythrough, TheGaugeShowsTheChosenVehicleDrivingUpToTheBadge) {
  struct Choice {
    std::string vehicle, state, level, help;
  };
  for (const Choice& choice : {Choice{"Minka", "minka", "Easy", "helpModal1"},
                               Choice{"Rolo", "rolo", "Medium", "helpModal2"},
                               Choice{"Tumbo", "tumbo", "Hard", "helpModal3"}}) {
    SCOPED_TRACE(choice.vehicle);
    startRace(choice.vehicle, choice.level, choice.help);
    EXPECT_EQ(driver().find("gauge")->state, choice.state);

    // The clip that the race moves is the one on show, and it has moved.
    tap(driveToObstacle());
    const auto scene = tumblewick::ziruraDada::ZiruraDadaManager::instance->entity()
                           ->findUp<engine::SceneSprite>();
    const auto gauge = scene->objectAs<tumblewick::GameObject>("gauge");
    const auto shown = engine::MovieSprite::firstIn(gauge->entity());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->symbol()->name, "progress_" + choice.state);
    EXPECT_EQ(gauge->get_movieSprite(), shown);
    // The clip is paused, so a playhead past 0 comes from the race moving it and not from the clip
    // playing by itself.
    EXPECT_GT(shown->playhead(), 0);
    EXPECT_TRUE(shown->paused);
    EXPECT_EQ(driver().find("gauge")->state, choice.state);
  }
}

TEST_F(RacePlaythrough, AMissRewindsAndResumesAndCostsOneLifeAndTheBadge) {
  startRace("Rolo", "Hard", "helpModal3");
  driveToObstacle();
  stepUntilScene("blinkingWheelo");
  stepUntilScene("ziruraDada");
  // Noted as the race comes back on top, before the road rewinds. By "wheelsStop" the start line
  // must have gone back by more than 150.
  const double missedAt = driver().find("startLine")->y;
  stepUntilMessage("wheelsStop");
  EXPECT_LT(driver().find("startLine")->y, missedAt - 150);
  EXPECT_TRUE(driver().find("rolo")->visible);
  // Help stays shut while the road rewinds and opens again once the wheels turn.
  EXPECT_FALSE(canPress("WRIII_BTN_help"));
  stepUntilMessage("wheelsTurn");
  EXPECT_TRUE(canPress("WRIII_BTN_help"));
  EXPECT_EQ(driver().find("WRIII_lives_green_1")->state, "lost");
  EXPECT_EQ(driver().find("WRIII_lives_green_2")->state, "kept");

  expectToEndOn("successModalNoBadge");
  EXPECT_EQ(stored("nbBadges"), 0);
}

TEST_F(RacePlaythrough, ThreeMissesLoseOnMediumAndOnlyTryingAgainBringsTheSameRoad) {
  // The third miss has to lead to the failure screen, so a race that forgave one would fail here.
  const auto lose = [&] {
    for (int miss = 0; miss < 3; ++miss) missObstacle();
    stepUntilScene("failModal", 5);
  };
  startRace("Minka", "Medium", "helpModal2");
  const auto first = road();
  lose();

  // "again" leads back into a race with no choice of vehicle or level. The road is read after that
  // race has been lost, when it has surely been laid.
  tap("again");
  lose();
  EXPECT_EQ(road(), first);

  tap("changeLevel");
  // Choosing the level leads on to the race without a tap on "play", unlike in startRace.
  tap("Medium");
  stepUntilScene("ziruraDada");
  EXPECT_NE(road(), first);
}

TEST_F(RacePlaythrough, NoNumberOfMissesLosesOnEasy) {
  startRace("Tumbo", "Easy", "helpModal1");
  // Two more than the three misses that lose on Medium.
  for (int miss = 0; miss < 5; ++miss) missObstacle();
  expectToEndOn("successModalNoBadgeEasy");
  EXPECT_EQ(stored("nbBadges"), 0);
}

TEST_F(RacePlaythrough, EveryObstacleComesAgainAfterTheEarliestAndTheLatestMiss) {
  for (const std::string arrow : {"arrowLeft", "arrowRight", "arrowUp", "arrowDown"}) {
    SCOPED_TRACE(arrow);
    startRace("Tumbo", "Hard", "helpModal3");
    // Answers the other obstacles correctly until one that wants this arrow comes up.
    for (auto wanted = driveToObstacle(); wanted != arrow; wanted = driveToObstacle()) tap(wanted);
    // The earliest miss: a wrong arrow as soon as the obstacle calls.
    tap(arrow == "arrowLeft" ? "arrowRight" : "arrowLeft");
    // The same obstacle must call again. Nothing is pressed after this, so it is missed a second
    // time by running out of time, and the next line expects it once more.
    EXPECT_EQ(driveToObstacle(), arrow);
    EXPECT_EQ(driveToObstacle(), arrow);  // This time by doing nothing.
    expectToEndOn("successModalNoBadge");
  }
}

TEST_F(RacePlaythrough, HelpOrQuitJustBeforeAnObstacleDoesNoHarm) {
  startRace("Minka", "Easy", "helpModal1");
  // The smallest distance from the lower edge of a turn's tile down to y = 321. An edge at 312
  // gives 9, which is under the 11 waited for below. Tiles already past 321 are left out, and 1000
  // means that none is coming.
  const auto gapToObstacle = [&] {
    double gap = 1000;
    for (const char* turn : {"WRIII_G1_track_left", "WRIII_G1_track_right"}) {
      for (const auto& tile : driver().tree(turn)) {
        if (tile.box.bottom() <= 321) gap = std::min(gap, 321 - tile.box.bottom());
      }
    }
    return gap;
  };

  struct Case {
    std::string button, dialog, answer;
  };
  for (const Case& one :
       {Case{"WRIII_BTN_help", "helpModal1", "play"}, Case{"WRIII_BTN_quit", "quitModal", "no"}}) {
    stepUntil("the last frames before an obstacle", [&] { return gapToObstacle() < 11; });
    tap(one.button);
    stepUntilScene(one.dialog, 1);
    // The dialog stays open for a while, to show that the obstacle waits for it and still calls
    // after the answer.
    stepSeconds(5);
    tap(one.answer);
    const std::string wanted = driveToObstacle();
    stepSeconds(1.3);
    // While an obstacle is waiting for its arrow the button is shut, and the right arrow must
    // still be accepted after the delay.
    EXPECT_FALSE(canPress(one.button));
    tap(wanted);
  }

  // A press that is held until the obstacle has come opens nothing.
  stepUntil("the last frames before an obstacle", [&] { return gapToObstacle() < 11; });
  const engine::Point help = driver().find("WRIII_BTN_help")->middle();
  driver().down(help);
  // The press began while help was open to it, and the release comes after the obstacle has
  // called. That obstacle is left unanswered here, for finishRace to deal with.
  driveToObstacle();
  driver().up(help);
  stepSeconds(0.5);
  EXPECT_EQ(driver().topScene(), "ziruraDada");

  expectToEndOn("successModal");
}

TEST_F(RacePlaythrough, HelpAtTheEndOfATurnAndAtTheFinishLeavesTheVehicleWhereItBelongs) {
  startRace("Minka", "Easy", "helpModal1");
  const auto openAndCloseHelp = [&] {
    tap("WRIII_BTN_help");
    tap("play");
    stepUntilScene("ziruraDada");
    stepSeconds(1);
  };
  tap(driveToObstacle());
  openAndCloseHelp();
  // Help came up while the vehicle was still finishing its turn, so this checks that it ends
  // upright and back in its lane.
  EXPECT_EQ(driver().find("minka")->rotation, 0);
  EXPECT_EQ(driver().find("minka")->x, 528);

  // One obstacle was answered above, so these ten make eleven, after which the badge is won.
  for (int left = 10; left > 0; --left) tap(driveToObstacle());
  stepUntilMessage("badgeWon");
  // Taken as the badge is won and compared after the help closes, so that a road still creeping on
  // behind the dialog would show.
  const double restingAt = driver().find("finishBanner")->y;
  openAndCloseHelp();
  EXPECT_EQ(driver().find("finishBanner")->y, restingAt);
  stepUntilScene("successModal");
}

TEST_F(RacePlaythrough, TwoQuickPressesOnHelpAndQuitOpenOneDialog) {
  startRace("Minka", "Easy", "helpModal1");
  // The position is kept because the second press goes to that spot whether or not the button can
  // still be pressed.
  const engine::Point quit = driver().find("WRIII_BTN_quit")->middle();
  for (std::uint64_t framesBetween = 0; framesBetween < 4; ++framesBetween) {
    tap("WRIII_BTN_help");
    driver().step(framesBetween);
    driver().down(quit);
    driver().up(quit);
    stepSeconds(1);
    // The race and one dialog on top of it. Either dialog may have won, so the next line gives the
    // answer that fits the one on show.
    ASSERT_THAT(driver().scenes(), testing::SizeIs(2)) << framesBetween;
    tap(driver().topScene() == "quitModal" ? "no" : "play");
    stepUntilScene("ziruraDada");
  }
}

TEST_F(RacePlaythrough, NoPictureOfTheRaceStaysInMemoryBackInTheMenu) {
  launch();
  const auto before = picturesInTheMenu();
  // Called straight from the menu, without startRace: finishRace finds its own way through the
  // screens to the race and plays it to the end.
  expectToEndOn("successModal");
  tap("home");
  EXPECT_EQ(picturesInTheMenu(), before);
}

TEST_F(RacePlaythrough, QuittingLeadsOnToAnotherRaceOrToTheMenu) {
  startRace("Rolo", "Medium", "helpModal2");
  tap("WRIII_BTN_quit");
  tap("yes");
  stepUntilScene("nextModal");
  // Goes on from the screen that asks what next, and plays another race from there.
  expectToEndOn("successModal");
  tap("home");
  stepUntilScene("MenuScene");
}

TEST_F(RacePlaythrough, ARaceWhoseBadgeCannotBeSavedStillEnds) {
  startRace("Minka", "Easy", "helpModal1");
  // A plain file in the folder's place fails every save, whoever runs the test.
  std::filesystem::remove_all(dataFolder().path());
  std::ofstream(dataFolder().path()).put('\n');
  // Named, so that it stays in force until the test ends and takes the problems that the failing
  // save reports.
  const engine::ProblemCatcher expected([](const std::string&) {});

  // The race is played without a miss, yet ends as one without a badge, since a badge that was not
  // stored must not be announced.
  expectToEndOn("successModalNoBadgeEasy");
  EXPECT_THAT(driver().messages, Not(Contains("badgeWon")));
}

// The page that the race opens for parents says which arrows each level shows, and its note on
// what the race practises names every one of them.
TEST_F(RacePlaythrough, TheParentsPageNamesTheArrowsThatEachLevelShows) {
  launch();
  stepUntilScene("MenuScene");
  tap("raceCard");
  stepUntilScene("ziruraDadaLoader");
  tap("parents");
  stepUntilScene("aodaModal");
  tap("yes");
  ASSERT_EQ(driver().pages.size(), 1);
  std::stringstream page;
  page << std::ifstream(driver().pages.back()).rdbuf();
  const std::string text = page.str();

  // A row of the table: the arrow, what it is for, and its levels.
  std::map<std::string, std::string> levelsOf;
  // The first group is the first word of the row's heading, so "Left arrow" gives "Left"; the
  // second is the whole cell of levels. Stopping at the next tag keeps a match from running on
  // into another cell.
  const std::regex row(R"(<th scope="row">(\w+)[^<]*</th><td>[^<]*</td><td>([^<]*)</td>)");
  for (std::sregex_iterator at(text.begin(), text.end(), row), end; at != end; ++at) {
    levelsOf[(*at)[1]] = (*at)[2];
  }
  // Guards the loops below: if the page's layout changed and the pattern matched no rows, they
  // would check nothing and pass.
  ASSERT_EQ(levelsOf.size(), 4);
  std::smatch practised;
  // Takes the text from "practises" to the end of its paragraph, and finds nothing if there is a
  // tag in between.
  ASSERT_TRUE(std::regex_search(text, practised, std::regex("practises([^<]*)</p>")));
  const std::string note = practised[1];

  struct Case {
    std::string level, help;
  };
  for (const Case& one :
       {Case{"Easy", "helpModal1"}, Case{"Medium", "helpModal2"}, Case{"Hard", "helpModal3"}}) {
    startRace("Minka", one.level, one.help);
    for (const auto& [arrow, levels] : levelsOf) {
      SCOPED_TRACE(one.level + ", " + arrow);
      const bool isShown = driver().find("arrow" + arrow).has_value();
      // Holds both ways: for "Medium, Hard" the arrow must be there on those two levels and
      // missing on Easy.
      EXPECT_EQ(isShown, levels == "All" || levels.find(one.level) != std::string::npos);
      std::string word = arrow;
      // The table writes "Left" where the note has "left". The word boundaries keep it from being
      // found inside a longer word.
      word[0] = static_cast<char>(std::tolower(word[0]));
      if (isShown) {
        EXPECT_TRUE(std::regex_search(note, std::regex("\\b" + word + "\\b"))) << note;
      }
    }
  }
}

}  // namespace
}  // namespace playthrough
