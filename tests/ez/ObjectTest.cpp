// Actions on objects, and objects that tell the script what happens to them.
#include "engine/display/MovieSprite.h"
#include "engine/display/ObjectSprite.h"
#include "ez/FilterGroups.h"
#include "ez/fixture/StoryTest.h"

namespace ez {
namespace {

using namespace engine;
using testing::ElementsAre;

// Each test writes its objects and action groups as markup, launches them as one scene, runs a
// group on a named object and reads the sprite or the notes left behind. A note's second word is
// the object that it was sent for.
class Objects : public StoryTest {
 protected:
  // Both strings are pasted into the markup as they are, so each must be well formed by itself.
  // Launching comes last because the scene has to be added first.
  void start(const std::string& objects, const std::string& groups) {
    addScene("play", "<layer name='l'>" + objects + "</layer><script>" + groups + "</script>");
    launch("play");
  }
  // The result of find is used unchecked, so the name must belong to an object in the launched
  // scene.
  SpritePtr spriteOf(std::string_view name) { return find(name)->get<Sprite>(); }
};

// The tweens change plain numbers: rotation runs down from 350 to 10 through 180 instead of taking
// the short way over 360, and a curve name that is not known runs evenly. An axis with no
// attribute keeps its value, here x at 10 and scaleY at 3.
TEST_F(Objects, TweensFollowTheirCurvesAndLeaveAnUnsetAxisAlone) {
  start("<object name='box' x='10' y='20' rotation='350' scaleY='3'/>", R"(
    <group name="go"><ez.Parallel>
      <ez.display.MoveTo y="120" duration="1" ease="QuadIn"/>
      <ez.display.RotateTo to="10" duration="1" ease="NoSuchCurve"/>
      <ez.display.ScaleTo x="2" duration="1"/>
      <ez.display.Hide/>
    </ez.Parallel></group>)");
  run("go", "box");
  // One step of half a second puts the one-second tweens at their middle. QuadIn squares the
  // progress, so y is 20 + 100 * 0.25 = 45, while the even ones give 350 - 340 / 2 = 180 and 1 + 1
  // / 2 = 1.5.
  step(1, 0.5);

  const auto box = spriteOf("box");
  EXPECT_EQ(box->position(), (Point{10, 45}));
  EXPECT_EQ(box->rotation.get(), 180);
  EXPECT_EQ((Point{box->scaleX.get(), box->scaleY.get()}), (Point{1.5, 3}));
  EXPECT_FALSE(box->visible);
}

// The far move has reached 25 when the nudge takes over, so the end is 25 + 5 = 30, not 105.
TEST_F(Objects, ASecondMoveStartsFromWhereTheFirstGotToAndCompletesIt) {
  start("<object name='box'/>", R"(
    <group name="far"><ez.display.MoveTo x="100" duration="1"/><test.Note text="far"/></group>
    <group name="nudge"><ez.display.MoveBy x="5" duration="0.5"/></group>)");
  run("far", "box");
  step(1, 0.25);
  run("nudge", "box");
  step(1, 0.25);
  // The nudge is only half done here, so the note shows that the replaced move let its sequence go
  // on at once, without ever reaching 100.
  EXPECT_THAT(takeNotes(), ElementsAre("far box"));
  wait(1);
  EXPECT_EQ(spriteOf("box")->x.get(), 30);
}

// An unknown state and the idle state must not hold up the sequence, whereas jump must hold it
// until its clip ends and the car falls back to idle.
TEST_F(Objects, AStatePlayedOnceIsWaitedForOnlyIfItWillEnd) {
  start(R"(<object name="car"><state name="idle" movie="movies" symbol="clip"/>
             <state name="jump" movie="movies" symbol="clip"/></object>)",
        R"(<group name="go">
      <ez.movie.ChangeState state="unknown" loop="false"/>
      <ez.movie.ChangeState state="idle" loop="false"/><test.Note text="jumping"/>
      <ez.movie.ChangeState state="jump" loop="false"/><test.Note text="landed"/></group>)");
  const auto car = find("car")->get<ObjectSprite>();
  run("go", "car");
  wait(9);
  // The clip runs for more than nine seconds, so a wait for idle would have kept even this first
  // note back.
  EXPECT_THAT(takeNotes(), ElementsAre("jumping car"));
  EXPECT_EQ(car->state.get(), "jump");
  wait(1.2);
  EXPECT_THAT(takeNotes(), ElementsAre("landed car"));
  EXPECT_EQ(car->state.get(), "idle");
}

// Only "first" is paused and moved, though "pair" is the input. An unknown label leaves the
// playhead where the last seek put it, and a position past the end stops at the last one, so 99
// gives 10.
TEST_F(Objects, ClipActionsTakeTheFirstClipBelowTheInput) {
  start(R"(<object name="pair"><object name="first" movie="movies" symbol="clip"/>
             <object name="second" movie="movies" symbol="clip"/></object>
           )",
        R"(<group name="middle"><ez.movie.PauseMovie/><ez.movie.SeekToLabel frameLabel="middle"/>
             <ez.movie.SeekToLabel frameLabel="unknown"/></group>
           <group name="beyond"><ez.movie.SeekToPosition position="99"/></group>)");
  const auto first = find("first")->get<MovieSprite>();
  run("middle", "pair");
  // These steps would carry a running clip away from 5, so the check covers the pause as well as
  // the seek.
  step(5);
  EXPECT_EQ(first->playhead(), 5);
  EXPECT_FALSE(find("second")->get<MovieSprite>()->paused);
  run("beyond", "pair");
  EXPECT_EQ(first->playhead(), 10);
}

// The nameless child gives the pad its area, and a press on it is reported by the pad. The second
// actor covers the same square with its pointer switched off; it must neither take the press nor
// send its own "up".
TEST_F(Objects, AnActorSendsItsStartAndThePointerOnItOrBelowIt) {
  start(R"(<object name="pad" class="ez.Actor" onStarted="started" onPointerDown="down"
                   onPointerUp="up"><object width="100" height="100"/></object>
           <object class="ez.Actor" pointerEnabled="false" width="100" height="100"
                   onPointerDown="up"/>)",
        R"(<group name="started"><test.Note text="started"/></group>
           <group name="down"><test.Note text="down"/></group>
           <group name="up"><test.Note text="up"/></group>)");
  click({50, 50});
  // This click is outside both squares and must add no note.
  click({150, 50});
  EXPECT_THAT(takeNotes(), ElementsAre("started pad", "down pad", "up pad"));
}

// The ball collides with "floors" only, so it drops through the net, whose "met" must not appear,
// and lands on the floor.
TEST_F(Objects, AFallingActorMeetsOnlyItsGroupsAndAMoveTakesItsBodyAway) {
  start(R"(<object name="ball" class="ez.Actor" shape="circle" width="20" height="20"
                   physicsEnabled="true" collidesWith="floors" onEndContact="parted"/>
           <object name="net" class="ez.Actor" y="50" width="200" height="20" physicsEnabled="true"
                   physicsType="Static" collisionGroup="nets" onBeginContact="met"/>
           <object name="floor" class="ez.Actor" x="-50" y="200" width="200" height="20"
                   physicsEnabled="true" physicsType="Static" collisionGroup="floors"
                   onBeginContact="met" onEndContact="parted"/>)",
        R"(<group name="met"><test.Note text="met"/></group>
           <group name="parted"><test.Note text="parted"/></group>
           <group name="lift"><ez.display.MoveTo y="0"/></group>)");
  wait(2);
  EXPECT_THAT(takeNotes(), ElementsAre("met floor"));
  // The floor's top is at 200 and the ball is 20 high, so it rests near 180; the tolerance allows
  // for the solver's small overlap.
  EXPECT_NEAR(spriteOf("ball")->y.get(), 180, 1);

  run("lift", "ball");
  // Taking the body away ends the contact without another step. Only the floor reports it, though
  // the ball names the same message.
  EXPECT_THAT(takeNotes(), ElementsAre("parted floor"));
  wait(1);
  // With its body gone the ball no longer falls, so a second later it is still where the move put
  // it.
  EXPECT_EQ(spriteOf("ball")->y.get(), 0);
}

// No names at all gives bit 0. New names take bits from 1 upwards, so "0" and "1" give 0b110, and
// a name's bit depends on how many came before it: the order of these calls matters.
TEST(FilterGroups, NamesTakeBitsInTurnAndWrapAfterThirtyOne) {
  FilterGroups groups;
  EXPECT_EQ(groups.toBits({}), 1U);
  EXPECT_EQ(groups.toBits({"0", "1"}), 0b110U);
  // Names "2" to "29" use up bits 3 to 30, which leaves bit 31 for "30". The next two wrap to bits
  // 0 and 1.
  for (int i = 2; i < 30; ++i) groups.toBits({std::to_string(i)});
  EXPECT_EQ(groups.toBits({"30"}), 1U << 31);
  EXPECT_EQ(groups.toBits({"31", "32"}), 0b11U);
}

}  // namespace
}  // namespace ez
