// Scenes: how they start, and how one gives way to the next with its packs.
#include "engine/display/Keyboard.h"
#include "engine/display/Stage.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Director.h"
#include "ez/EzApp.h"
#include "ez/fixture/StoryTest.h"
#include "support/Memory.h"

namespace ez {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Scenes "a" and "b", each in the pack of its name and showing that pack's picture, and the
/// loading scene "l". Each has the groups that the test gives, and can pop itself.
class Scenes : public StoryTest {
 protected:
  // The three scenes get the same groups, so a test can run a group by name whichever of them is
  // on top. The call ends by launching "a", so settings and files needed at launch have to be in
  // place before it.
  void start(const std::string& groups) {
    for (const std::string name : {"a", "b", "l"}) {
      host.assets.addPicture(name, name);
      addScene(name, "<layer name='l'><object image='" + name + "'/></layer><script>" + groups + R"(
        <group name="oops"><test.Note text="oops"/></group>
        <group name="pop"><ez.scene.PopScene/></group></script>)",
               name);
    }
    launch("a");
  }

  // Filters a fixed list, so the answer is in the order a, b, l, whatever the order of loading.
  Texts loadedPacks() {
    Texts packs{"a", "b", "l"};
    std::erase_if(packs, [&](const auto& pack) { return !assets().isLoaded(pack); });
    return packs;
  }
};

TEST_F(Scenes, ASceneSendsTheMessagesThatItNames) {
  addScene("play", R"(<scene onStarted="started" onUpdated="updated" onKeyDown="key"
      onPointerUp="pointer" gravityX="3"><script>
    <group name="started"><test.Note text="started"/></group>
    <group name="updated"><test.Note text="updated"/></group>
    <group name="key"><test.Note text="key"/></group>
    <group name="pointer"><test.Note text="pointer"/></group></script></scene>)");
  launch("play");
  const Texts first = takeNotes();
  // Launching may step more than once and add further "updated" notes, so only the first two are
  // compared.
  EXPECT_THAT(Texts(first.begin(), first.begin() + 2), ElementsAre("started", "updated"));

  system().keyboard().submitDown(1);
  // The key has not come up in between, so this second press is a repeat and must send nothing.
  system().keyboard().submitDown(1);
  click({5, 5});
  step();
  EXPECT_THAT(takeNotes(), ElementsAre("key", "pointer", "updated"));
  // Only gravityX is given; the vertical pull keeps its default of 10.
  EXPECT_EQ(topSprite()->entity()->findUp<PhysicsWorld>()->gravity(), (Point{3, 10}));
}

// The scene is 1024 by 768 and keeps its proportions, so it is scaled by the smaller ratio and
// centred in what is left over.
TEST_F(Scenes, InAnotherScaleModeASceneFitsItselfToTheStage) {
  config["scaleMode"] = 0;
  start("");
  system().stage().resize({2048, 768});
  // The height fits exactly, so the scale is 1 and the spare width is halved: (2048 - 1024) / 2 =
  // 512.
  EXPECT_EQ(draw().find("a").box, (Rect{512, 0, 100, 100}));
  system().stage().resize({800, 600});
  // 800 / 1024 and 600 / 768 are both 0.78125, so nothing is left over and the 100-wide picture
  // shrinks to 78.125.
  EXPECT_EQ(draw().find("a").box, (Rect{0, 0, 78.125, 78.125}));
}

/// A scene file whose bytes were spoilt where it lies: its size, all that a pack records, is kept.
std::string spoilt(std::string text) {
  // Ten bytes stay at each end, so the text needs at least twenty; with fewer the range would run
  // backwards.
  std::fill(text.begin() + 10, text.end() - 10, '\xa9');
  return text;
}

// "torn" lies in a pack but cannot be parsed, and "lost" is in no pack. Both must leave "a" on the
// stack, send onLoadError once and report one problem with the scene's name.
TEST_F(Scenes, ASceneThatCannotBeReadFailsTheChangeAndIsNamedOnce) {
  host.assets.addFile("t", "torn.scene", spoilt("<scene><layer name='l'/></scene>"));
  // Says which packs the scene needs; "lost" is given no such entry.
  config["scenes"]["torn"] = {"t"};
  start(R"(<group name="torn"><ez.scene.PushScene scene="torn" onLoadError="oops"/></group>
           <group name="lost"><ez.scene.PushScene scene="lost" onLoadError="oops"/></group>)");
  for (const std::string name : {"torn", "lost"}) {
    SCOPED_TRACE(name);
    run(name);
    step(3);
    EXPECT_THAT(sceneStack(), ElementsAre("a"));
    EXPECT_THAT(takeNotes(), ElementsAre("oops"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(name + ".scene")));
  }
  // The pack fetched for the failed change must not stay behind.
  EXPECT_FALSE(assets().isLoaded("t"));
}

// With no scene to fall back on, the failure is kept by the system as well as reported, and both
// name the culprit. The cases share one fixture, so each has to undo what the last one damaged.
TEST_F(Scenes, WithoutAFirstSceneTheApplicationGivesUpAndSaysWhy) {
  enum class Damage { PackFails, SceneSpoilt, SceneInNoPack };
  const std::pair<Damage, std::string> cases[] = {{Damage::PackFails, "a/a.png"},
                                                  {Damage::SceneSpoilt, "a/a.scene:1"},
                                                  {Damage::SceneInNoPack, "lost.scene"}};
  for (const auto& [damage, named] : cases) {
    SCOPED_TRACE(named);
    host.assets.addPicture("a", "a");
    addScene("a", "<layer name='l'><object image='a'/></layer>", "a");
    // Without this the first case's failing picture would also stop the later ones.
    host.assets.failing.clear();
    if (damage == Damage::PackFails) host.assets.failing = {"a/a.png"};
    if (damage == Damage::SceneSpoilt) {
      // This has to follow addScene, which writes a sound "a.scene" on every round.
      host.assets.addFile("a", "a.scene", spoilt("<scene><layer name='l'/></scene>"));
    }
    enter(damage == Damage::SceneInNoPack ? "lost" : "a");
    step(5);
    EXPECT_THAT(sceneStack(), IsEmpty());
    EXPECT_THAT(system().failure(), HasSubstr(named));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(named)));
    quit();
  }
}

// After 1/16 of the second both scenes have moved 1024 / 16 = 64 to the left, so "a" is at -64 and
// "b" at 1024 - 64 = 960. The old pack is still drawn from and may go only when the slide is over.
TEST_F(Scenes, ASlideBringsTheNextFromTheRightAndThenReleasesTheOldPack) {
  start(
      R"(<group name="go"><ez.scene.ChangeScene scene="b" transition="Slide" duration="1"/></group>)");
  run("go");
  step(1, 0.0625);
  EXPECT_EQ(draw().find("a").box.x, -64);
  EXPECT_EQ(draw().find("b").box.x, 960);
  EXPECT_THAT(loadedPacks(), ElementsAre("a", "b"));
  wait(1);
  EXPECT_THAT(draw().names(), ElementsAre("b"));
  EXPECT_THAT(loadedPacks(), ElementsAre("b"));
}

// The scenes stay a whole visible width apart, 1364 and not 1024. With the smaller distance the
// next one would already show at the edge as the slide began.
TEST_F(Scenes, OnAWideStageASlideCrossesAllThatIsSeen) {
  start(
      R"(<group name="go"><ez.scene.PushScene scene="b" transition="Slide" duration="1"/></group>)");
  system().stage().resize({1364, 768});
  run("go");
  step(1, 0.15625);
  EXPECT_EQ(draw().find("b").box.x - draw().find("a").box.x, 1364);
}

TEST_F(Scenes, AFadeShowsTheNextOverTheLeavingOneWhichTakesNoMorePresses) {
  start(
      R"(<group name="go"><ez.scene.ChangeScene scene="b" transition="Fade" duration="1"/></group>)");
  // Connected while "a" is still on top, so a note would mean that the leaving scene was pressed.
  topSprite()->pointerDown.connect([](const auto&) { note("pressed"); });
  run("go");
  step(1, 0.25);
  EXPECT_THAT(draw().names(), ElementsAre("a", "b"));
  EXPECT_EQ(draw().find("b").paint.alpha, 0.25);
  // With the incoming scene out of the pointer's way, the press could reach the one below; it must
  // still be ignored there.
  topSprite()->pointerEnabled = false;
  click({5, 5});
  EXPECT_THAT(takeNotes(), IsEmpty());
}

// While the reads of "b" are held back, only "l" is on the stack and the pack of "a" is already
// gone.
TEST_F(Scenes, ALoadingSceneShowsTheProgressAndIsSkippedWhenNothingIsMissing) {
  start(R"(<group name="go"><ez.scene.ChangeScene scene="b" loadingScene="l"/></group>)");
  host.assets.held = {"b"};
  run("go");
  step(2);
  EXPECT_THAT(sceneStack(), ElementsAre("l"));
  EXPECT_THAT(loadedPacks(), ElementsAre("l"));
  EXPECT_EQ(sceneValue("progress"), BagValue(0.0));

  const auto bag = topSprite()->entity()->findUp<PropertyBag>();
  std::vector<double> shown;
  // Records the progress at each change. The pack's files finish one by one in the loop below,
  // giving one value under 100 and then 100.
  bag->listen(bag->changed, [&] { shown.push_back(std::get<double>(bag->get("progress"))); });
  while (host.assets.finishNext("b")) continue;
  EXPECT_THAT(shown, ElementsAre(testing::Lt(100), 100));
  step();
  EXPECT_THAT(loadedPacks(), ElementsAre("b"));

  // "b" is changed for itself with its pack already there, so a single step suffices and "l" never
  // appears.
  run("go");
  step();
  EXPECT_THAT(sceneStack(), ElementsAre("b"));
  EXPECT_THAT(loadedPacks(), ElementsAre("b"));
}

// The delay belongs to "a", which is covered before its second is up, so five seconds under "b"
// must not finish it.
TEST_F(Scenes, ACoveredSceneIsDrawnButStandsStillAndHearsNothing) {
  start(R"(<group name="go"><ez.Parallel>
      <ez.scene.PushScene scene="b" loadingScene="l" transition="Fade"/>
      <ez.Sequence><ez.Delay duration="1"/><test.Note text="waited"/></ez.Sequence>
    </ez.Parallel></group>)");
  // Taken before the push, since afterwards the top sprite belongs to another scene.
  const auto covered = topSprite()->entity();
  run("go");
  wait(5);
  // Sends to the covered scene directly, so the silence is the scene's own and not due to the
  // message going elsewhere.
  covered->sendUp("oops", covered);
  EXPECT_THAT(sceneStack(), ElementsAre("a", "b"));
  EXPECT_THAT(draw().names(), ElementsAre("a", "b"));
  EXPECT_THAT(takeNotes(), IsEmpty());

  run("pop");
  wait(1.1);
  EXPECT_THAT(takeNotes(), ElementsAre("waited"));
  // Popping releases no packs, unlike a change of scene.
  EXPECT_THAT(loadedPacks(), ElementsAre("a", "b", "l"));
  run("pop");
  EXPECT_THAT(sceneStack(), IsEmpty());
}

// The push is in the middle of the sequence, so the condition after it is tested while "b" is on
// top, and must still find the global value.
TEST_F(Scenes, ASequenceThatRunsOnUnderAnotherSceneStillSeesTheGlobalBag) {
  start(R"(<group name="go"><ez.property.SetProperty location="Global" property="n" value="1"/>
      <ez.scene.PushScene scene="b"/>
      <ez.property.IfProperty property="n" value="1"><test.Note text="set"/></ez.property.IfProperty>
    </group>)");
  run("go");
  step(6);
  EXPECT_THAT(takeNotes(), ElementsAre("set"));
}

// The second pop would come 0.1 seconds after the first, while "b" is still fading. If it counted,
// it would take "a" away as well and leave the stack empty.
TEST_F(Scenes, ACloseButtonThatIsTappedTwiceLeavesTheSceneBelow) {
  start(R"(<group name="go"><ez.scene.PushScene scene="b"/></group>
    <group name="close"><ez.Delay duration="0.2"/><ez.scene.PopScene transition="Fade"/></group>)");
  run("go");
  step(3);
  run("close");
  wait(0.1);
  run("close");
  wait(2);
  EXPECT_THAT(sceneStack(), ElementsAre("a"));
}

// A failure before "a" has been left sends "oops" to it and drops the rest of the sequence, so
// "went on" is never noted.
TEST_F(Scenes, AFailedLoadTellsTheSceneThatStaysAndMayBeTriedAgain) {
  start(R"(<group name="go"><ez.scene.ChangeScene scene="b" loadingScene="l" onLoadError="oops"/>
           <test.Note text="went on"/></group>)");
  host.assets.failing = {"l"};
  run("go");
  step(5);
  EXPECT_THAT(sceneStack(), ElementsAre("a"));
  EXPECT_THAT(takeNotes(), ElementsAre("oops"));
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("l/")));

  // Behind the loading scene there is nobody left to tell.
  host.assets.failing = {"b/b.png"};
  // The same group works again after a failure. This time "l" loads and replaces "a", so the
  // change stops there with a reported problem and no message.
  run("go");
  step(5);
  EXPECT_THAT(sceneStack(), ElementsAre("l"));
  EXPECT_THAT(takeNotes(), IsEmpty());
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("b/b.png")));
}

// The second change asks for "a" while the fade away from it is still running and its pack is due
// for release. The pack has to be kept or fetched again, or the picture would be missing at the
// end.
TEST_F(Scenes, GoingBackDuringATransitionStillFindsThePackThatItWouldRelease) {
  start(R"(<group name="on"><ez.scene.ChangeScene scene="b" transition="Fade"/></group>
           <group name="back"><ez.scene.ChangeScene scene="a"/></group>)");
  run("on");
  step(3);
  run("back");
  wait(1);
  EXPECT_THAT(draw().names(), ElementsAre("a"));
}

// Every round starts and ends with "a" and passes through a loading scene, pushes, a pop and
// changes. The endless "begin" sequence means that scenes are always dropped with an action still
// running.
TEST_F(Scenes, AThousandRoundsFreeEverySceneAndEveryReleasedPack) {
  start(R"(<group name="begin"><ez.Repeat><ez.Delay duration="0.3"/></ez.Repeat></group>
    <group name="0"><ez.scene.ChangeScene scene="b" loadingScene="l" transition="Slide"/></group>
    <group name="1"><ez.scene.PushScene scene="a" transition="Fade"/></group>
    <group name="2"><ez.scene.PopScene transition="Fade"/></group>
    <group name="3"><ez.scene.PushScene scene="l"/></group>
    <group name="4"><ez.scene.ChangeScene scene="a"/></group>)");
  std::size_t settled = 0;
  for (int round = 0; round < 1000; ++round) {
    // Held weakly, so that the test itself does not keep the scene alive.
    const std::weak_ptr<Entity> scene = topSprite()->entity();
    for (const auto* group : {"0", "1", "2", "3", "4"}) {
      run(group);
      step(6, 0.25);
    }
    ASSERT_TRUE(scene.expired());
    // The last change clears the whole stack, including the "b" that lay under "l", so only the
    // pack of "a" remains.
    ASSERT_THAT(loadedPacks(), ElementsAre("a"));
    // Emptied so that the host's own record does not count as growth.
    host.assets.reads.clear();
    // Measured after eleven rounds, when first-time allocations are done. Over the remaining 989
    // rounds, even 17 bytes lost per round would exceed the 16,384 allowed.
    if (round == 10) settled = support::heapBytesInUse();
  }
  EXPECT_LE(support::heapBytesInUse(), settled + 16'384);
}

}  // namespace
}  // namespace ez
