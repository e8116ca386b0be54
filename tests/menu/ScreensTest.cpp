/*
 * Taps through the menu, the race's selection screens and the parents' pages, then checks the
 * scene stack, the sounds heard, the pages opened and the stored flags. Each test begins with
 * launch(), since the helpers act on a running game. startRace leads from there to the open help,
 * the test closes that with "play", and quitRace goes on from the race to the screen that asks
 * what next.
 */
#include <gmock/gmock.h>

#include "menu/Arcade.h"

namespace menu {
namespace {

using testing::ElementsAre;

class Screens : public Arcade {
 protected:
  void startRace() {
    enter(race);
    tap("play");
    tap("Tumbo");
    tap("Medium");
    stepUntilScene("helpModal2");
  }

  // Needs the help closed first, as it waits for the race to be the top scene. It serves equally
  // for a race begun with "again".
  void quitRace() {
    stepUntilScene("ziruraDada");
    stepSeconds(1);
    tap("WRIII_BTN_quit");
    tap("yes");
    stepUntilScene("nextModal");
  }

  bool wantsNewRoad() { return driver().get("RNRace_useNewTrack") == engine::BagValue(true); }
};

TEST_F(Screens, ADoublePressGoesOneStep) {
  // The counts below are expected to be 1 in each round, so each gap gets a launch of its own.
  for (const double gap : {0.0, 0.15, 0.3}) {
    SCOPED_TRACE(gap);
    launch();
    stepUntilScene("MenuScene");
    enter(race);
    const auto settlesOn = [&](const std::vector<std::string>& stack) {
      stepSeconds(3);
      ASSERT_EQ(driver().scenes(), stack);
    };
    tapTwice("parents", gap);
    settlesOn({race.splash, race.parents});
    tapTwice("yes", gap);
    settlesOn({race.splash});
    EXPECT_EQ(driver().pages.size(), 1);
    tapTwice("play", gap);
    settlesOn({"wheeloSelection"});
    tapTwice("Rolo", gap);
    settlesOn({"difficultySelection"});
    tapTwice("back", gap);
    settlesOn({"wheeloSelection"});
    EXPECT_EQ(timesHeard("sounds/race_bg_zik2"), 1) << "the tune goes on unbroken";
  }
}

TEST_F(Screens, EachGameLeadsParentsToTheirPage) {
  launch();
  for (const Game& game : games) {
    enter(game);
    tap("parents");
    stepUntilScene(game.parents);
    tap("yes");
    tap("back");
  }
  ASSERT_EQ(driver().pages.size(), games.size());
  EXPECT_EQ(driver().pages.back().filename(), "wr3_AODA_g1_en.html");
}

TEST_F(Screens, HelpThatIsClosedSaysNoMore) {
  launch();
  startRace();
  // The zero below would prove nothing if the help had not begun to speak, so one of its lines is
  // awaited first.
  stepUntil("the help's first line", [&] { return timesHeard("sounds/g1_vo12") > 0; });
  tap("play");
  stepSeconds(10);
  EXPECT_EQ(timesHeard("sounds/g1_vo15"), 0);
}

TEST_F(Screens, QuittingAsksWhatNextAndTheMenuKeepsWhatWasPlayed) {
  launch();
  startRace();
  tap("play");
  quitRace();
  EXPECT_THAT(driver().scenes(), ElementsAre("nextModal"));
  EXPECT_EQ(driver().find("hero").value().state, "Tumbo");

  tap("home");
  stepUntilScene("MenuScene");
  EXPECT_FALSE(isLoaded(race.pack));
  EXPECT_EQ(driver().get("RNRace_hasPlayedMedium"), engine::BagValue(true));
}

TEST_F(Screens, OnlyAgainAsksForTheSameRoad) {
  launch();
  startRace();
  tap("play");
  quitRace();
  tap("again");
  // Polled, because the flag need not have changed by the time the tap returns.
  stepUntil(
      "the request for the same road", [&] { return !wantsNewRoad(); }, 1);

  quitRace();
  tap("changeLevel");
  stepUntilScene("difficultySelection");
  EXPECT_TRUE(wantsNewRoad());
}

}  // namespace
}  // namespace menu
