// Which action runs in which frame: the games' scripts rely on it exactly.
#include "ez/fixture/StoryTest.h"
#include "support/Memory.h"

namespace ez {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Flow : public StoryTest {
 protected:
  // A quarter is exact in binary, so two ticks make precisely the 0.5 of a half and no rounding
  // can shift a note by a frame.
  static constexpr double tick = 0.25;

  // Quits first, because one test may start many stories. The first action already runs within
  // run("go"), before any step, so whatever it needs must be in the scene by then.
  void start(const std::string& actions) {
    quit();
    addScene("play", R"(<layer name="l">
        <object name="box" width="10" height="10"><object name="lid"/></object>
        <object name="seed" class="ez.Actor" x="7" spawned="false"/></layer>
      <script>
        <group name="other"><ez.Delay duration="0.5"/><test.Note text="other"/></group>
        <group name="go">)" +
                         actions + "</group></script>");
    launch("play");
    run("go");
  }

  /// Runs the actions for ten frames of a quarter second, and gives each note with its frame.
  Texts timeline(const std::string& actions) {
    start(actions);
    Texts lines;
    // Notes are read before each step: frame 0 holds what run("go") did at once, and frame 10 what
    // the tenth step did.
    for (int frame = 0; frame <= 10; ++frame) {
      for (const auto& text : takeNotes()) lines.push_back(std::to_string(frame) + text);
      step(1, tick);
    }
    // The loop steps once more after its last reading; those notes are dropped so that they cannot
    // turn up in the next timeline.
    takeNotes();
    return lines;
  }

  static std::string say(const std::string& text) { return "<test.Note text='" + text + "'/>"; }
  // The closing tag takes the group only up to its first space, so "ez.Repeat count='3'" closes as
  // ez.Repeat.
  static std::string in(const std::string& group, const std::string& actions) {
    return "<" + group + ">" + actions + "</" + group.substr(0, group.find(' ')) + ">";
  }

  const std::string a = say("a");
  const std::string b = say("b");
  const std::string c = say("c");
  const std::string half = "<ez.Delay duration='0.5'/>";
  const std::string failing = "<ez.Debug target='nobody'/>";
};

TEST_F(Flow, EachActionRunsInItsFrame) {
  // An action that takes no time hands over in the next frame, while a delay hands over in the
  // frame in which it ends. So a + half + b gives 0a and 2b: the delay starts in frame 1 and
  // counts that frame's quarter. Empty groups, a count of 0 and zero delays still cost a frame,
  // but nesting adds none. A Repeat without a count never reaches b.
  const std::pair<std::string, Texts> stories[] = {
      {a + b + c, {"0a", "1b", "2c"}},
      {half + a + b, {"2a", "3b"}},
      {a + half + b, {"0a", "2b"}},
      {"<ez.Delay duration='0'/><ez.Delay duration='0'/>" + a, {"2a"}},
      {in("ez.Sequence", a) + b, {"0a", "1b"}},
      {in("ez.Sequence", a + b) + c, {"0a", "1b", "2c"}},
      {in("ez.Sequence", "") + a, {"1a"}},
      {in("ez.Parallel", a + b) + c, {"0a", "0b", "1c"}},
      {in("ez.Parallel", half + "<ez.Delay duration='1'/>") + a, {"4a"}},
      {in("ez.Repeat count='3'", a) + b, {"0a", "1a", "2a", "3b"}},
      {in("ez.Repeat count='0'", a) + b, {"1b"}},
      {in("ez.Repeat count='many'", a) + b, {"1b"}},
      {in("ez.Repeat", "<ez.Delay duration='1'/>" + a) + b, {"4a", "8a"}},
      {"<ez.RunAction name='other'/>" + a, {"2other", "3a"}},
      {"<ez.RunAction name='unknown'/>" + a, {"1a"}},
      {"<ez.display.AlphaTo target='box' duration='0.75'/>" + a, {"3a"}},
      {"<ez.display.AlphaTo target='box'/>" + a, {"1a"}},
  };
  for (const auto& [actions, expected] : stories) EXPECT_EQ(timeline(actions), expected) << actions;
}

TEST_F(Flow, AFailureStopsEverythingAboveItButNotWhatRunsBesideIt) {
  EXPECT_THAT(timeline(a + failing + b), ElementsAre("0a"));
  EXPECT_THAT(timeline(in("ez.Repeat", a + failing) + b), ElementsAre("0a"));
  // The parallel's other branch still runs to its end, which gives 2a, but b never comes because
  // the parallel as a whole has failed.
  EXPECT_THAT(timeline(in("ez.Parallel", failing + in("ez.Sequence", half + a)) + b),
              ElementsAre("2a"));
}

TEST_F(Flow, AGroupThatRunsItselfAtOnceIsAnErrorAndNoCrash) {
  const std::string again = "<ez.RunAction name='go'/>";
  // Each branch would start the whole group again within the same frame, without end. It is
  // stopped with a single problem, and a does not run.
  EXPECT_THAT(timeline(in("ez.Parallel", again + again) + a), IsEmpty());
  EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("sets itself off")));
}

TEST_F(Flow, ActionsAfterADisposeStillRunButNoTimePassesOnTheDisposed) {
  // Dispose takes frame 0 and a runs in frame 1. The delay then waits on a box that no longer gets
  // any time, so b never comes.
  EXPECT_THAT(timeline(in("ez.Sequence target='box'", "<ez.Dispose/>" + a + half + b)),
              ElementsAre("1a"));
  EXPECT_TRUE(find("lid")->isDisposed());
}

TEST_F(Flow, AnActionWithoutWhatItNeedsDoesNothingAndCompletes) {
  for (const std::string action :
       {"ez.display.MoveBy duration='9'", "ez.display.Hide", "ez.movie.PauseMovie", "ez.Spawn",
        "ez.movie.ChangeState state='up' loop='false'", "ez.movie.SeekToLabel frameLabel='x'",
        "ez.property.SetProperty property='alpha' location='Target'", "ez.scene.PushScene"}) {
    const std::string onDisposed = "<ez.Dispose/><" + action + "/>" + a;
    // Dispose has frame 0 and the action frame 1, so a in frame 2 shows that it did not wait, not
    // even the 9 seconds of MoveBy.
    EXPECT_THAT(timeline(in("ez.Sequence target='box'", onDisposed)), ElementsAre("2a")) << action;
  }
}

TEST_F(Flow, SpawnRunsOnAStartedCloneThatNoTargetFinds) {
  EXPECT_THAT(timeline(in("ez.Spawn target='seed'", a + "<ez.display.MoveBy x='3'/>")),
              ElementsAre("0a seed"));
  // The box is the layer's first child. The seed itself is not placed there, so the second is the
  // clone, and only the clone moves from 7 to 10.
  const auto clone = topSprite()->layer("l")->children()[1];
  EXPECT_EQ(clone->get<engine::Sprite>()->x.get(), 10);
  EXPECT_EQ(find("seed")->get<engine::Sprite>()->x.get(), 7);
  EXPECT_FALSE(find("seed")->parent());
}

TEST_F(Flow, EmitMessageReachesComponentsByLocationAndNeverAGroup) {
  const std::pair<std::string, Texts> cases[] = {{"Local", {"box hi"}},
                                                 {"Parents", {"box hi", "root hi"}},
                                                 {"Children", {"box hi", "lid hi"}},
                                                 {"Global", {"box hi", "lid hi"}}};
  for (const auto& [location, expected] : cases) {
    // The group starts inside start(), before the handlers below exist. Debug takes up frame 0, so
    // the message goes out in frame 1, when they are in place.
    start("<ez.Debug/><ez.EmitMessage target='box' message='other' data='hi' location='" +
          location + "'/>");
    for (const std::string name : {"box", "lid", "root"}) {
      (name == "root" ? root() : find(name))
          ->emplace<engine::Component>()
          ->handle("other", [name](const auto& data) { note(name, std::get<std::string>(data)); });
    }
    // Ten frames would be enough for the group "other" to write its note after 0.5 seconds, so its
    // absence shows that a message does not run a group of the same name.
    step(10, tick);
    EXPECT_EQ(takeNotes(), expected) << location;
  }
}

TEST_F(Flow, EndlessRepeatsStayFlatForAMillionFrames) {
  start(in("ez.Parallel", in("ez.Repeat", "<ez.Delay duration='0.001'/>") + in("ez.Repeat", "")));
  step(1000);
  // The first thousand frames let the heap settle. After that, even one byte kept per frame would
  // add a million, far above the 4096 allowed.
  const auto settled = support::heapBytesInUse();
  step(1'000'000);
  EXPECT_LE(support::heapBytesInUse(), settled + 4096);
}

TEST_F(Flow, ARepeatedShortDelayMakesOnePassAFrameAndEndsWithItsScene) {
  start(in("ez.Parallel", in("ez.Repeat", a) + in("ez.Repeat", b + "<ez.Delay duration='0'/>")));
  step(5, tick);
  takeNotes();
  step(1, tick);
  // Neither pass takes any time, yet each runs just once in the frame instead of spinning within
  // it.
  EXPECT_THAT(takeNotes(), testing::UnorderedElementsAre("a", "b"));

  // Disposing what holds the scene's top sprite must end both repeats, though neither has a count
  // to stop it.
  topSprite()->entity()->parent()->dispose();
  step(5, tick);
  EXPECT_THAT(takeNotes(), IsEmpty());
}

}  // namespace
}  // namespace ez
