// Whole games, from the title on, played with nothing but the pointer.
#include <tuple>

#include "airport/AirportTest.h"
#include "airport/player/AirportPlayer.h"
#include "engine/core/Random.h"
#include "engine/display/Pointer.h"
#include "engine/display/Stage.h"
#include "tumblewick/Controller.h"
#include "tumblewick/SoundChannels.h"

namespace airport {
namespace {

using engine::Point;
using playthrough::finishAirportGame;
using testing::Contains;

// One effect channel that holds the loop is enough; its volume is not looked at.
bool engineIsHeard() {
  return std::ranges::any_of(tumblewick::Controller::instance->channels().get_sfxChannels(),
                             [](const auto& effect) { return effect->nom == "sounds/mosko_loop"; });
}

class AirportGame : public AirportTest {};

class PerfectAirportGame : public AirportGame,
                           public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(PerfectAirportGame, StoresTheBadgeOfItsLevel) {
  const auto [level, hz] = GetParam();
  framesPerSecond = hz;
  // The seed differs with the frame rate, so the rates do not all play the same draw: Easy at 30
  // Hz gets 34, at 60 Hz 64. Easy and Hard have names of equal length and share their seeds.
  startGame(level, {.seed = hz + level.size()});
  // Read before play starts, because it counts what is still left to find.
  const auto toFind = game().get_nbMateriauxLeftToFind();

  ASSERT_TRUE(finishAirportGame(driver(), hz));

  // The whole score is compared, so a badge stored under another level would fail as well as a
  // missing one.
  tumblewick::GameScore expected;
  expected.augmenterBadges(engine::fromName<tumblewick::DifficultyLevel>(level).value());
  EXPECT_EQ(badgesOnDisk().vidadavUdiradScore, expected);
  EXPECT_EQ(timesSent("dropped"), toFind);
  EXPECT_THAT(driver().sounds, Contains("sounds/hopkin_land"));
  EXPECT_TRUE(driver().find("withBadge").value().visible);
  EXPECT_FALSE(engineIsHeard());
}

INSTANTIATE_TEST_SUITE_P(Levels, PerfectAirportGame,
                         testing::Combine(testing::Values("Easy", "Medium", "Hard"),
                                          testing::Values(30, 60, 144)),
                         [](const auto& run) {
                           return std::get<0>(run.param) + std::to_string(std::get<1>(run.param));
                         });

TEST_F(AirportGame, AWrongPickUpCostsTheBadgeOfThatGameOnly) {
  startGame("Easy");
  const auto wrong = nearestMaterial(/*isToFind=*/false);
  driveTo(wrong);
  tap("pickUp");
  stepSeconds(1);
  // The refusal leaves everything as it was: the same material is still offered, and nothing is
  // carried.
  EXPECT_EQ(timesSent("notOnList"), 1);
  EXPECT_EQ(offeredMaterial(), wrong);
  EXPECT_FALSE(mosko().get_isCarryingItem());

  // The game can still be played to its end after the mistake, but the ending then shows no badge
  // and none is stored.
  ASSERT_TRUE(finishAirportGame(driver(), framesPerSecond));
  EXPECT_EQ(badgesOnDisk().vidadavUdiradScore.nbBadges, 0);
  EXPECT_TRUE(driver().find("withoutBadge").value().visible);

  // A weak pointer does not keep the first bulldozer alive, so it can show at the end that the
  // second game has let go of it.
  const std::weak_ptr<Mosko> firstMosko = game().get_mosko();
  tap("again");
  stepUntilScene("vidadavUdirad");
  ASSERT_TRUE(finishAirportGame(driver(), framesPerSecond));
  EXPECT_EQ(badgesOnDisk().vidadavUdiradScore.nbBadgesEasy, 1);
  EXPECT_TRUE(firstMosko.expired());
}

TEST_F(AirportGame, AnEmptyBulldozerSteersRoundTheHole) {
  startGame("Easy");
  // The pit is an ellipse, 180 to either side and 65 up and down. Dividing by these makes it a
  // circle of radius 1: a point 90 across and 52 down gives (0.5, 0.8), about 0.94 long, and is
  // inside.
  const auto isOverPit = [] {
    const Point apart = moskoPosition() - holePosition();
    return Point{apart.x / 180, apart.y / 65}.length() < 1;
  };
  // Asked for anew at each frame, because the view scrolls and the hole moves on the screen.
  const auto holeOnScreen = [] { return middleOf(*game().get_trou()); };

  // Changes sign after each crossing, so that the next one starts where the last ended and goes
  // the other way.
  double side = 1;
  for (const double hz : {10, 30, 60, 144}) {
    framesPerSecond = hz;
    for (const double lane : {-20, -45, -70, 30}) {
      // First straight at it, for longer than it takes to get there.
      for (int frame = 0; frame < 3 * hz; ++frame) {
        hand().steerTo(holeOnScreen() + Point{0, lane});
        stepSeconds(1 / hz);
        ASSERT_FALSE(isOverPit()) << hz << " Hz, lane " << lane;
      }
      // The pit is checked each time the condition is asked, not just at the end. The aim is 1000
      // to the side, which the hand cuts to the edge of the screen, and the crossing counts once
      // it is more than 400 past the hole.
      const auto isPast = [&] {
        EXPECT_FALSE(isOverPit()) << hz << " Hz, lane " << lane;
        hand().steerTo(holeOnScreen() + Point{side * 1000, lane});
        return (moskoPosition().x - holePosition().x) * side > 400;
      };
      stepUntil("the far side of the hole", isPast, 6);
      side = -side;
    }
  }
}

TEST_F(AirportGame, TheReminderComesAgainAndAgainButWaitsForAModal) {
  startGame("Easy");
  const double delay = game().delayInSecBeforeRappel;
  // Leaves five seconds of the delay to run when help is opened.
  stepSeconds(delay - 5);
  tap("WRIII_BTN_help");
  stepUntilScene("airportHelpModal");
  // Twice the delay passes under the modal and must not count. Afterwards the remaining five
  // seconds go on: after two there is no reminder yet, and four more bring the first.
  stepSeconds(2 * delay);
  tap("play");
  waitForControl();
  stepSeconds(2);
  EXPECT_EQ(timesSent("remind"), 0);
  stepSeconds(4);
  EXPECT_EQ(timesSent("remind"), 1);
  stepSeconds(delay);
  EXPECT_EQ(timesSent("remind"), 2);

  pickUp(nearestMaterial(/*isToFind=*/true));
  // Forgets the two earlier reminders, so that the count below is of those sent while carrying.
  driver().messages.clear();
  stepSeconds(delay + 1);
  EXPECT_EQ(timesSent("remind"), 1) << "with a load";
}

TEST_F(AirportGame, LettingGoAnywhereStopsTheBulldozerAndItsEngine) {
  startGame("Easy", {.size = {1364, 768}});
  auto& system = driver().system();
  // These events go to the pointer itself and not through the driver, so points on the stage have
  // to be turned into window pixels first.
  const auto pixel = [&](Point point) { return system.stage().viewport().apply(point); };
  // On the runway, outside the stage, near its top left corner and on Pipsy: a release must count
  // wherever it falls.
  const std::vector<Point> releases{
      {1100, 700}, {-500, -500}, {64, 68}, driver().find("pipsy").value().box.center()};

  for (const auto source : {engine::PointerSource::Mouse, engine::PointerSource::Touch}) {
    for (const Point release : releases) {
      const Point before = moskoPosition();
      system.pointer().submitDown(pixel({1100, 700}), source);
      stepSeconds(0.5);
      EXPECT_TRUE(engineIsHeard());
      // The press is to the right at x 1100, so each hold has to drive it that way, also after the
      // releases before it.
      EXPECT_GT(moskoPosition().x, before.x);

      system.pointer().submitUp(pixel(release), source);
      stepSeconds(0.1);
      EXPECT_FALSE(engineIsHeard());
      EXPECT_EQ(driver().find("mosko").value().state, "profil");
      EXPECT_EQ(game().get_lastPointerEvent(), source);
    }
  }
}

TEST_F(AirportGame, HeldBeyondAnEdgeItNeverCreepsUnseenAndComesToRest) {
  struct Hold {
    bool isFarEdge;
    double across;  ///< How far to the side of it the pointer is held, once it is at the edge.
  };
  // The top of the screen is far above the runway's far edge, the bottom just below its near one.
  for (const Hold hold : {Hold{true, 30}, Hold{true, 120}, Hold{false, 60}}) {
    SCOPED_TRACE(testing::Message() << (hold.isFarEdge ? "far" : "near") << ", " << hold.across);
    startGame("Easy");
    const double screenY = hold.isFarEdge ? 5 : 763;
    // Positions are measured in the layer that holds the hole, so the far edge is at 0 and the
    // near edge at the layer's height.
    const auto layer = game().get_trou()->entity()->parent()->get<engine::Sprite>();
    const double edge = hold.isFarEdge ? 0 : layer->naturalSize().height;
    stepUntil("the edge", [&] {
      // The pointer keeps to the bulldozer's own middle, so that it drives straight at the edge
      // with nothing to the side.
      hand().steerTo({middleOf(mosko()).x, screenY});
      return std::abs(moskoPosition().y - edge) < 0.5;
    });
    // The wait above ends up to half a pixel early; this gives it the time to arrive exactly.
    stepSeconds(0.1);
    EXPECT_EQ(moskoPosition().y, edge) << "it comes right up to the edge";
    hand().steerTo({middleOf(mosko()).x + hold.across, screenY});
    driver().messages.clear();

    // Its way is mostly where it cannot go. What is left of it to the side shrinks as it goes, but
    // as long as its tracks turn, it is seen to move.
    constexpr double glance = 0.25;
    // Over a glance of a quarter of a second this comes to at least 2 pixels.
    constexpr double slowestSeenPixelsPerSecond = 8;
    stepUntil(
        "it stands",
        [&] {
          const Point before = moskoPosition();
          stepSeconds(glance);
          // Looked at after the step, so the glance in which it comes to rest is not held to the
          // minimum speed.
          if (driver().find("mosko").value().state != "profil_anim") return true;
          EXPECT_GE((moskoPosition() - before).length(), slowestSeenPixelsPerSecond * glance)
              << "at " << moskoPosition().x;
          return false;
        },
        8);
    const Point rest = moskoPosition();
    EXPECT_EQ(driver().find("mosko").value().state, "profil");
    EXPECT_EQ(timesSent("stopEngine"), 1);
    EXPECT_FALSE(engineIsHeard());
    stepSeconds(1);
    // The pointer is still held during this second, and even so it must not drift.
    EXPECT_EQ(moskoPosition(), rest);

    // Still held, the pointer moves on, and it drives again.
    hand().steerTo({middleOf(mosko()).x + 100, screenY});
    stepSeconds(0.5);
    EXPECT_EQ(driver().find("mosko").value().state, "profil_anim");
    EXPECT_TRUE(engineIsHeard());
    hand().letGo();
  }
}

TEST_F(AirportGame, APressThatEndsUnderAModalLeavesTheEngineOff) {
  startGame("Easy");
  driveTo(nearestMaterial(/*isToFind=*/true));
  tap("pickUp");
  // Pressed after the pick-up has begun and before the feedback opens, so the runway gets the
  // press while the modal gets the release.
  driver().down({900, 700});
  stepUntilScene("airportPipsyFeedback");
  EXPECT_FALSE(engineIsHeard());
  driver().up({900, 700});
  const Point before = moskoPosition();
  waitForControl();

  // The press is over by the time control returns, so it must not be taken up again: no engine, no
  // movement, and the standing picture with a load.
  EXPECT_FALSE(engineIsHeard());
  EXPECT_EQ(moskoPosition(), before);
  EXPECT_EQ(driver().find("mosko").value().state, "profil_high");
}

TEST_F(AirportGame, AfterPipsysFeedbackOnlyAPressOnTheRunwayDrives) {
  startGame("Easy");
  pickUp(nearestMaterial(/*isToFind=*/true));
  Point before = moskoPosition();
  driver().down(driver().find("WRIII_BTN_help").value().box.center());
  stepSeconds(1);
  EXPECT_EQ(moskoPosition(), before) << "drove toward the help button";
  // The button acts on release, so this opens the help that is closed next.
  hand().letGo();
  tapIn("airportHelpModal", "play");
  waitForControl();
  dropLoad();

  // The press that closes the feedback, and is still held.
  driveTo(nearestMaterial(/*isToFind=*/true));
  tap("pickUp");
  stepUntilScene("airportPipsyFeedback");
  stepSeconds(1);
  before = moskoPosition();
  // This one press both closes the modal and, being held until control returns, has to drive.
  driver().down({900, 700});
  waitForControl();
  EXPECT_NE(moskoPosition(), before);
}

TEST_F(AirportGame, CanBeFinishedAfterAnyPresses) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    startGame("Easy", {.seed = seed});
    driveTo(nearestMaterial(/*isToFind=*/true));
    const std::array targets{"pickUp", "pipsy", "WRIII_BTN_help", "WRIII_BTN_quit",
                             "play",   "no",    "mosko",          "hole"};
    for (int press = 0; press < 400; ++press) {
      const auto target = driver().find(targets.at(engine::random::index(targets.size())));
      // A target that is absent or covered is replaced by a press at a fixed place, so each of the
      // 400 rounds presses something.
      const Point place = target && target->reachable ? target->middle() : Point{980, 500};
      driver().down(place);
      // Holds last from no frames to five, so a press and its release can also fall within one
      // frame.
      driver().step(engine::random::index(6));
      driver().up(place);
      driver().step(engine::random::index(4));
    }
    // The presses may have left any scene open or a load half way; the player goes on from there
    // and must still reach the ending.
    EXPECT_TRUE(finishAirportGame(driver(), framesPerSecond));
  }
}

}  // namespace
}  // namespace airport
