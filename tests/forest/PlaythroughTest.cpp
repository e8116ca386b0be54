// Whole games on the shipped scenes, from the title on, played with nothing but the pointer.
#include <algorithm>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "forest/player/ForestPlayer.h"
#include "playthrough/fixture/Playthrough.h"
#include "tumblewick/GamesScore.h"
#include "tumblewick/viraruDoz/Iris.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {
namespace {

using playthrough::forestButton;

class ForestGame : public playthrough::Playthrough {
 protected:
  // Goes from the title through the card, "play" and the level. The help opens over the new game,
  // and its own "play" has to be tapped before the course can go on.
  void startGame(const std::string& level, const Launch& settings = {}) {
    launch(settings);
    for (const std::string& button : {std::string("forestCard"), std::string("play"), level}) {
      tap(button);
    }
    stepUntilScene("forestHelpModal");
    tap("play");
    stepUntilScene("viraruDoz");
  }

  // Needs a running game, so it may be used only once the game's scene has been opened.
  static ViraruDozManager& game() { return *ViraruDozManager::instance; }
  // Gives the obstacle at a place on the course, counting round: on Easy, with three obstacles,
  // place 4 is place 1 again. So place + 1 and place + 2 always name the two wrong answers there.
  static int obstacleAt(std::size_t place) {
    const auto& course = game().get_obstaclesSequence().obstacles;
    return course.at(place % course.size());
  }
  static bool irisShows() { return game().get_sceneSp()->entity()->findDown<Iris>() != nullptr; }

  // A failed ASSERT leaves only this function, so the calling test still runs its own checks
  // afterwards.
  void finish() { ASSERT_TRUE(playthrough::finishForestGame(driver(), framesPerSecond)); }
};

struct Level {
  DifficultyLevel level;
  int obstacles;
  int hz;
};

// Plays each level without a mistake, each at a different frame rate, so a course that depended on
// the length of a frame would show up.
class PerfectForestGame : public ForestGame, public testing::WithParamInterface<Level> {};

TEST_P(PerfectForestGame, NamesEachObstacleAndStoresTheBadge) {
  const auto [level, obstacles, hz] = GetParam();
  framesPerSecond = hz;
  // The frame rate also serves as the seed, which gives each level a fixed course of its own.
  startGame(std::string(engine::nameOf(level)), {.seed = static_cast<std::uint64_t>(hz)});
  finish();

  GameScore expected;
  expected.augmenterBadges(level);
  EXPECT_EQ(badgesOnDisk().viraruDozScore, expected);
  EXPECT_TRUE(driver().find("withBadge").value().visible);
  // One pick for each obstacle shows that no answer was taken twice or judged wrong.
  EXPECT_EQ(timesSent("pick"), obstacles);
  for (const int number : game().get_obstaclesSequence().obstacles) {
    // The sound's name ends in the obstacle's number, so obstacle 3 needs "sounds/g3_vo13".
    EXPECT_THAT(driver().sounds, testing::Contains("sounds/g3_vo1" + std::to_string(number)));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, PerfectForestGame,
                         testing::Values(Level{DifficultyLevel::Easy, 3, 144},
                                         Level{DifficultyLevel::Medium, 4, 60},
                                         Level{DifficultyLevel::Hard, 5, 10}),
                         [](const auto& run) {
                           return std::string(engine::nameOf(run.param.level));
                         });

class WrongForestPick : public ForestGame, public testing::WithParamInterface<std::size_t> {};

// Answers rightly up to the given place, then wrongly twice, and must each time meet the same
// obstacle again in the same spot.
TEST_P(WrongForestPick, BacksUpComesBackAndCostsTheBadge) {
  const std::size_t place = GetParam();
  startGame("Easy", {.seed = place, .size = {1364, 768}});
  for (std::size_t i = 0; i < place; ++i) {
    tap(forestButton(obstacleAt(i)));
    stepUntilMessage("driveOn");
  }

  // Both wrong buttons in turn; each comes back off.
  for (const std::size_t other : {place + 1, place + 2}) {
    tap(forestButton(obstacleAt(other)));
    stepUntil("Rolo to back up", [&] { return driver().find("rolo").value().state == "Reverse"; });
    // The first place has its own question, so the message to wait for depends on where the
    // mistake was made.
    stepUntilMessage(place == 0 ? "askFirst" : "askNext", 10);
    stepSeconds(1);
    EXPECT_EQ(driver().find(forestButton(obstacleAt(other))).value().state, "off");
    EXPECT_EQ(game().get_visibleObstacle()->obstacleNo, obstacleAt(place));
    // 512 is the middle of the 1024-wide scene; the wider stage must not shift it.
    EXPECT_NEAR(game().get_visibleObstacle()->getLocalToGlobal().x, 512, 10);
  }

  finish();
  // The rest is answered rightly, but one mistake is enough to lose the badge.
  EXPECT_EQ(badgesOnDisk().viraruDozScore.nbBadges, 0);
  EXPECT_TRUE(driver().find("withoutBadge").value().visible);
}

INSTANTIATE_TEST_SUITE_P(FirstMiddleAndLast, WrongForestPick, testing::Values(0, 1, 2));

TEST_F(ForestGame, CardsTakeNoPressAndAStopTakesOne) {
  startGame("Easy");
  stepUntilMessage("lookAtCards");
  // A wrong answer on purpose: if it were taken while the cards are shown, the pick count would
  // rise and the badge would be lost.
  driver().tap(driver().find(forestButton(obstacleAt(1))).value().box.center());
  EXPECT_EQ(timesSent("pick"), 0);

  tap(forestButton(obstacleAt(0)));
  // Runs ten times round the three buttons straight after the right answer. Only that first pick
  // may count, which leaves two of the three obstacles.
  for (std::size_t press = 0; press < 30; ++press) {
    driver().tap(driver().find(forestButton(obstacleAt(press))).value().box.center());
  }
  stepUntilMessage("askNext");
  EXPECT_EQ(timesSent("pick"), 1);
  EXPECT_EQ(game().get_nbObstaclesLeft(), 2);
  finish();
  EXPECT_EQ(badgesOnDisk().viraruDozScore.nbBadges, 1);
}

// As a child does: the middle of any answer that shows, at any moment while it shows. Whatever
// else moves over the row, each of those taps is a pick.
TEST_F(ForestGame, EveryTapOnTheMiddleOfAnAnswerIsAPick) {
  constexpr int taps = 240;
  constexpr double longestWaitSeconds = 4;
  // A fixed seed, so a failure comes back with the same waits and choices.
  std::mt19937 chance(taps);
  const auto answersShown = [&] {
    std::vector<drive::Object> shown;
    for (int number = 1; number <= 5; ++number) {
      const auto button = driver().find(forestButton(number));
      if (button && button->pressable) shown.push_back(*button);
    }
    return shown;
  };

  int tapped = 0;
  int unanswered = 0;
  // Plays as many games as the taps need, each on another course; a game that reaches its ending
  // breaks out to the next seed.
  for (std::uint64_t seed = 1; tapped < taps; ++seed) {
    startGame("Hard", {.seed = seed});
    while (tapped < taps) {
      stepUntil("answers, or the end",
                [&] { return !answersShown().empty() || driver().topScene() == "forestSuccess"; });
      if (driver().topScene() == "forestSuccess") break;
      stepSeconds(std::uniform_real_distribution(0.0, longestWaitSeconds)(chance));
      const auto shown = answersShown();
      // The answers may have gone during the random wait, so they are looked up again and the
      // round is skipped if none is left.
      if (shown.empty()) continue;

      const engine::Point middle = shown[chance() % shown.size()].middle();
      const auto picks = timesSent("pick");
      driver().down(middle);
      // Compared before any step, so the pick has to be sent by the press itself and not by a
      // later frame or the release.
      unanswered += timesSent("pick") == picks ? 1 : 0;
      ++tapped;
      driver().step();
      driver().up(middle);
    }
  }
  EXPECT_EQ(unanswered, 0) << "of " << tapped << " taps";
}

TEST_F(ForestGame, AQuickPickIsNotFollowedByItsQuestion) {
  startGame("Hard");
  tap(forestButton(obstacleAt(0)), 90);

  // Each wrong button in turn, and each a frame later than the one before.
  for (int frames = 0; frames < 4; ++frames) {
    // The right answer is at place 1. On Hard's five obstacles, 2 + frames gives places 2, 3, 4
    // and then 5, which wraps to 0: the four wrong ones.
    const std::string wrong = forestButton(obstacleAt(2 + frames));
    stepUntilMessage("askNext");
    stepUntil("the buttons", [&] { return driver().find(wrong).value().pressable; });
    driver().step(frames, framesPerSecond);
    // Cleared just before the pick, so the list compared below holds only what followed it, and a
    // late question would show as an extra sound.
    driver().sounds.clear();
    tap(wrong);
    stepUntilMessage("backUp");
    EXPECT_THAT(driver().sounds, testing::ElementsAre("sounds/g3_bad", "sounds/g3_lost"))
        << "after " << frames << " frames";
  }
}

// A dialogue must hold the iris still, five seconds long, and an answer must close it at once.
TEST_F(ForestGame, HelpAndQuitDuringAnIrisDoNoHarm) {
  startGame("Easy");
  stepUntil("the first iris", irisShows);
  tap("WRIII_BTN_help");
  stepUntilScene("forestHelpModal");
  stepSeconds(5);
  EXPECT_TRUE(irisShows());
  tap("play");
  for (std::size_t place = 0; place < 3; ++place) {
    tap(forestButton(obstacleAt(place)));
    EXPECT_FALSE(irisShows());
  }

  stepUntil("the second iris", irisShows);
  tap("WRIII_BTN_quit");
  stepUntilScene("forestQuitModal");
  stepSeconds(5);
  finish();
  EXPECT_EQ(badgesOnDisk().viraruDozScore.nbBadges, 1);
}

// Leaves a game in the middle of backing up, so that anything carried over would spoil the perfect
// game that follows.
TEST_F(ForestGame, ASecondGameStartsClean) {
  startGame("Hard");
  tap(forestButton(obstacleAt(1)), 90);
  stepUntilMessage("backUp");
  // Weak, because a shared pointer here would itself keep the first game alive and hide a leak.
  const std::weak_ptr first = ViraruDozManager::instance;
  tap("WRIII_BTN_quit");
  tap("yes");
  tap("changeLevel");
  finish();
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(badgesOnDisk().viraruDozScore.nbBadgesEasy, 1);

  tap("again");
  stepUntilScene("viraruDoz");
  stepUntilMessage("minkaSetsOff");  // With no help to close, this time.
  finish();
  // The second win is added to the first instead of replacing it.
  EXPECT_EQ(badgesOnDisk().viraruDozScore.nbBadgesEasy, 2);
}

// Counts the pictures in the menu before a game and after leaving one with the course already
// laid, and expects the same.
TEST_F(ForestGame, NoPictureStaysInMemoryAfterLeavingMidway) {
  launch();
  const auto before = picturesInTheMenu();

  startGame("Easy");
  stepUntil("the finish line", [] { return game().get_finishLineRef() != nullptr; });
  for (const char* button : {"WRIII_BTN_quit", "yes", "home"}) tap(button);
  EXPECT_EQ(picturesInTheMenu(), before);
}

TEST_F(ForestGame, NothingOnTheCourseAppearsInPlainSight) {
  startGame("Hard", {.size = {1364, 768}});
  // Each tile is checked only when it is first met, since later it is meant to drive into view.
  std::set<engine::EntityPtr> seen;
  // Also steers the answers: an even count looks one place ahead, which is wrong, and an odd one
  // takes the place itself. Counts 0 to 3 give places 1, 0, 2, 1.
  std::size_t picks = 0;
  const auto watchAndPlay = [&] {
    for (const char* name : {"log", "puddle", "rock", "mushroom", "gate", "finishLine"}) {
      const auto tile = driver().find(name);
      if (!tile || !seen.insert(tile->entity).second) continue;
      // One that is laid again after backing up is a frame's drive inside the widest view.
      EXPECT_TRUE(tile->box.x > 1180 || tile->box.x + tile->box.width < -156)
          << name << " at " << tile->box.x << " after " << picks << " picks";
    }
    // A wrong pick and then the right one, at every place.
    const auto button = driver().find(forestButton(obstacleAt(picks / 2 + 1 - picks % 2)));
    if (button && button->pressable) {
      driver().tap(button->box.center());
      ++picks;
    }
    return driver().topScene() == "forestSuccess";
  };
  // The condition runs again as the game advances, so it serves both to watch for new tiles and to
  // play.
  stepUntil("the ending", watchAndPlay, 300);
  // Two picks at each of Hard's five places.
  EXPECT_EQ(picks, 10);
}

}  // namespace
}  // namespace tumblewick::viraruDoz
