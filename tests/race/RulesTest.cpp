/*
 * Plays short races to check what arrows, misses, lives, levels and bad data lead to. Most tests
 * build a road with one or a few obstacles, send Go, wait for the message that an obstacle has
 * been reached and then press an arrow or let the time run out. The outcome is read from the
 * messages, the speed, the tiles and the score. Order matters throughout, since stepUntilMessage()
 * counts only what comes after it is called.
 */
#include "race/RaceTest.h"
#include "tumblewick/Controller.h"

namespace tumblewick::ziruraDada {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum ArrowInput;

class RaceRules : public RaceTest {
 protected:
  // Returns in the frame in which the turn is announced, so waits that follow are measured from
  // there. The setup needs a left turn that can be reached, or the wait throws.
  void driveToLeftTurn(const Setup& setup) {
    build(setup);
    send(RaceEvent::Go);
    stepUntilMessage("onLeftTurnObstacleReached");
  }
  // Read from the controller now in place, so it is valid only after a build().
  static const GameScore& badges() { return Controller::instance->gamesScore.RNRaceScore; }
};

TEST_F(RaceRules, ARightArrowIsPraisedByHowLateItCameAndWhetherItWasTheLast) {
  driveToLeftTurn({.obstacles = {left, hole, narrow}, .properties = R"(nbObstacles="3")"});
  // An arrow after 0.7 s is still plain right, while 0.8 s at the hole below makes it a close
  // call.
  wait(0.7);
  EXPECT_EQ(race().get_speed(), 100);
  pressArrow(Left);
  EXPECT_EQ(messages.back(), "onPressedRightInput");
  wait(0.15);
  EXPECT_EQ(race().get_speed(), 300);

  stepUntilMessage("onHoleObstacleReached");
  wait(0.8);
  pressArrow(Up);
  EXPECT_EQ(messages.back(), "onCloseCall");

  stepUntilMessage("onNarrowPathObstacleReached");
  // As late as at the hole, yet the third of three obstacles: being the last outranks the close
  // call.
  wait(0.8);
  pressArrow(Down);
  EXPECT_EQ(messages.back(), "onLastObstaclePassed");

  pressArrow(Left);  // With no window open it does no harm.
  stepUntilMessage("onUnlockBadge");
  EXPECT_EQ(badges(), (GameScore{.nbBadges = 1, .nbBadgesMedium = 1}));
}

TEST_F(RaceRules, AMissRollsTheRoadAndTheGaugeBackAndTheObstacleComesAgainSlowly) {
  driveToLeftTurn({.obstacles = {left}});
  const auto gauge = engine::MovieSprite::firstIn(find("gauge"));
  const double shownAtObstacle = gauge->playhead();

  stepUntilMessage("onFailedToReact");
  // Waiting for the backward speed first makes sure that the standstill found next is the one
  // after the rewind.
  stepUntil([] { return race().get_speed() == -300; });
  stepUntil([] { return !race().get_isMoving(); });
  // 140 - 832 / 2 at a vehicle's height above its back edge, and 0.1 s further.
  EXPECT_NEAR(tiles("road", left).at(0)->bottomEdge(), 611 - 163 + 140 - 416 - 30, 11);
  EXPECT_LT(gauge->playhead(), shownAtObstacle);

  wait(1.9);
  EXPECT_FALSE(car().get_isEnabled());
  stepUntilMessage("onLeftTurnObstacleReached");
  EXPECT_EQ(race().get_speed(), 200);
  pressArrow(Left);
  // The right arrow no longer earns the badge after a miss. On the same road without one, the
  // badge is unlocked.
  stepUntilMessage("onFailToUnlockBadge");
  EXPECT_EQ(badges(), GameScore{});
}

TEST_F(RaceRules, LivesGoInOrderOneForEachBurstAndTheThirdStopsTheRace) {
  driveToLeftTurn({.obstacles = {left}});
  for (const std::string life : {"1", "2", "3"}) {
    // The first turn has already been reached by driveToLeftTurn(), and waiting for it again would
    // cost an extra round.
    if (life != "1") stepUntilMessage("onLeftTurnObstacleReached");
    pressArrow(Right);
    // The second wrong arrow in the same burst has to cost nothing, so exactly one note is
    // expected.
    pressArrow(Up);
    EXPECT_THAT(takeNotes(), ElementsAre("lost WRIII_lives_green_" + life));
    EXPECT_EQ(std::ranges::count(messages, "onFailedToManyTimes"), life == "3" ? 1 : 0);
  }
  // The third miss sends onFailedToManyTimes in place of onFailedToReact, hence two and not three.
  EXPECT_EQ(std::ranges::count(messages, "onFailedToReact"), 2);
  wait(5);
  EXPECT_FALSE(race().get_isMoving());
}

TEST_F(RaceRules, AWrongArrowJustAsTheWindowOpensStillRewinds) {
  build({.obstacles = {left}});
  // In the very frame, so that the miss's timer and the slow-down's end together.
  race().raceEventsSignal.connect([](RaceEvent event, const RaceEventInfos&) {
    if (event == RaceEvent::ObstacleReached) pressArrow(Right);
  });
  // Sent only after the handler is connected, so that it catches the first obstacle. The handler
  // stays on, and the turn is missed again when it comes back.
  send(RaceEvent::Go);
  stepUntilMessage("onFailedToReact");
  wait(0.3);
  EXPECT_EQ(race().get_speed(), -300);
  stepUntilMessage("onLeftTurnObstacleReached");
}

TEST_F(RaceRules, AMissWhileTheTileHoldsBackAChangeOfSpeedStillRewinds) {
  // The long delay keeps the window open until the tile has come close enough for the wrong arrow
  // to fall at the wanted place.
  build({.obstacles = {hole}, .properties = R"(delayToReactInMs="3000")"});
  send(RaceEvent::Go);
  stepUntilMessage("onHoleObstacleReached");
  stepUntil([&] { return tiles("road", hole).at(0)->getCarYLocInBg() > -31; });
  pressArrow(Left);
  // Only a rewind can bring the same hole a second time.
  stepUntilMessage("onHoleObstacleReached");
}

TEST_F(RaceRules, TheRoadStaysAtTheFinishThoughAnObstacleInterruptedTheRamp) {
  driveToLeftTurn({.obstacles = {left}});
  // Guards the premise: had the ramp already reached 300, nothing would have been interrupted.
  ASSERT_LT(race().get_speed(), 300);
  pressArrow(Left);
  stepUntilMessage("onUnlockBadge");
  const auto line = tiles("road", finish).at(0);
  const double restingAt = line->bottomEdge();
  EXPECT_NEAR(line->getCarYLocInBg(), 450, 5);

  wait(5);
  // Compared exactly, since even a slow creep over five seconds would be wrong. The banner has to
  // rest at the same place as the finish tile.
  EXPECT_EQ(line->bottomEdge(), restingAt);
  EXPECT_EQ(topSprite()->layer("finishLineTop")->children()[0]->get<engine::Sprite>()->position(),
            line->get_sprite()->position());
}

TEST_F(RaceRules, AFailedSaveKeepsTheBadgeButDoesNotAnnounceIt) {
  driveToLeftTurn({.obstacles = {left}});
  // Changed only now, so the start still finds a file that can be written.
  host.saveFile.canWrite = false;
  pressArrow(Left);
  stepUntilMessage("onPauseRoues");
  // Leaves time for a late announcement, without which its absence would prove little.
  wait(1);
  EXPECT_THAT(messages, Not(Contains("onUnlockBadge")));
  EXPECT_EQ(badges().nbBadgesMedium, 1);
  takeProblems();
}

TEST_F(RaceRules, ALevelKeepsOnlyItsOwnArrowsAndUnknownChoicesMeanEasyAndMinka) {
  // Lists the names whose objects are still alive, in the order given here. One life stands for
  // all three.
  const auto kept = [&] {
    Texts names;
    for (const char* name : {"Left", "Right", "Up", "Down", "WRIII_lives_green_1"}) {
      if (!find(name)->isDisposed()) names.emplace_back(name);
    }
    return names;
  };
  build({.level = "Impossible", .wheelo = ""});
  EXPECT_THAT(kept(), ElementsAre("Left", "Right"));
  EXPECT_EQ(car().wheelo, SelectedWheelo::Minka);

  build({.level = "Medium"});
  EXPECT_THAT(kept(), ElementsAre("Left", "Right", "Up", "WRIII_lives_green_1"));
  // dashboard() gives the arrows no position, so this one comes from the race.
  EXPECT_EQ(find("Right")->get<engine::Sprite>()->position(), (engine::Point{828, 685}));
}

TEST_F(RaceRules, BadDataEndsTheStartWithOneLineAndLeavesAnInertRace) {
  // None of these sets obstacles, or build() would replace useNewTrack by false. Seven obstacles
  // need names to draw from, whereas the default of two starts without any.
  const std::pair<Setup, std::string> cases[] = {
      {{.useNewTrack = std::string("false")}, "Class cast error"},
      {{.useNewTrack = {}}, "Class cast error"},
      {{.properties = R"(nbObstacles="7")"}, "needs an obstacle"},
      {{.properties = R"(nbObstacles="7" mediumTrackNames="track")"}, "needs an obstacle"},
  };
  for (const auto& [setup, problem] : cases) {
    build(setup);
    // Go, an arrow and a second of time must add no further problem to the one from the start.
    send(RaceEvent::Go);
    pressArrow(Left);
    wait(1);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(problem)));
    EXPECT_EQ(race().get_car(), nullptr);
    EXPECT_TRUE(tiles("grass").empty());
  }
}

TEST_F(RaceRules, ScriptsAskAboutTheRaceAndCopyItsVehicle) {
  build({.level = "Hard", .wheelo = "Tumbo", .groups = R"(<group name="ask">
    <tumblewick.ziruraDada.actions.IfActiveWheeloIs><test.Note text="Tumbo"/>
    </tumblewick.ziruraDada.actions.IfActiveWheeloIs>
    <tumblewick.ziruraDada.actions.IfDifficultyLevelIs isTrue="false"><test.Note text="not Easy"/>
    </tumblewick.ziruraDada.actions.IfDifficultyLevelIs>
    <tumblewick.ziruraDada.actions.IfIsRaceMode mode="Tutorial"><test.Note text="tutorial"/>
    </tumblewick.ziruraDada.actions.IfIsRaceMode>
    <tumblewick.ziruraDada.actions.GetActiveCar><test.Note text="on"/>
    </tumblewick.ziruraDada.actions.GetActiveCar>
    <tumblewick.ziruraDada.actions.GetActiveWheeloInfos target="double"/>
    <tumblewick.ziruraDada.actions.TriggerRaceEvent event="ObstacleReached"/>
  </group>)"});
  // A tilt makes the comparison at the end fail if only the position is copied.
  body().rotation.set(20);
  run("ask");
  wait(0.5);
  // The tutorial note is missing because that condition does not hold. The last note ends in the
  // vehicle's name, as GetActiveCar runs its content on the vehicle.
  EXPECT_THAT(takeNotes(), ElementsAre("Tumbo", "not Easy", "on Tumbo"));
  EXPECT_FALSE(race().get_isInSlowMode());

  const auto copy = find("double")->get<engine::ObjectSprite>();
  EXPECT_EQ(copy->state.get(), "roll");
  EXPECT_TRUE(engine::MovieSprite::firstIn(find("double"))->paused);
  // A point away from the origin shows differences in rotation and scale, which the origin would
  // hide.
  EXPECT_EQ(copy->toWorld().apply({10, 10}), body().toWorld().apply({10, 10}));
}

}  // namespace
}  // namespace tumblewick::ziruraDada
