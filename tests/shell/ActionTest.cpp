/*
 * Runs small scripts of the global actions on one object and checks what they do to its clip, its
 * particles and the pointer. script() loads a scene with the actions in the group "go", go() runs
 * them on the object "it", and the notes they leave, which end in that name, show which were
 * reached and when.
 */
#include "engine/display/EmitterSprite.h"
#include "engine/display/MovieSprite.h"
#include "shell/ShellTest.h"

namespace tumblewick {
namespace {

class Actions : public ShellTest {
 protected:
  // The picture lies beside the particle file, which refers to it by its bare name.
  Actions() {
    host.assets.addPicture("base", "stars/star");
    host.assets.addFile("base", "stars/burst.pex", R"(<particleEmitterConfig>
        <texture name="star.png"/><maxParticles value="5"/><particleLifespan value="1"/>
      </particleEmitterConfig>)");
  }

  /// The group "go" runs the actions on an object that has a paused clip below it.
  void script(const std::string& actions) {
    play(R"(<layer name="main">
        <object name="it" class="ez.Actor" width="80" height="60" onPointerDown="hit">
          <object movie="movies" symbol="clip" play="paused"/>
        </object>
      </layer>
      <script>
        <group name="hit"><test.Note text="hit"/></group>
        <group name="go">)" +
         actions + "</group></script>");
    // Fetched anew for each scene, as the clip belongs to the scene just loaded.
    clip = engine::MovieSprite::firstIn(find("it"));
  }
  void go() { run("go", "it"); }

  std::shared_ptr<engine::MovieSprite> clip;
};

TEST_F(Actions, ConditionsTestTheNearestFrame) {
  const auto condition = [](const std::string& name, const std::string& test, const char* note) {
    const std::string path = "tumblewick.actions.global." + name;
    return "<" + path + " " + test + "><test.Note text='" + note + "'/></" + path + ">";
  };
  script("<ez.Parallel>" + condition("IfActualFrameAction", "", "first") +
         condition("IfActualFrameAction", "framePos='BeforeLast'", "before last") +
         condition("IfActualFrameAction", "framePos='Last'", "last") +
         condition("IfMovieOnAFrame", "frameNum='100'", "100") +
         condition("IfMovieOnAFrame", "frameNum='101'", "101") +
         condition("IfIsRunningOnMobile", "isTrue='false'", "desktop") + "</ez.Parallel>");

  // A frame lasts 0.1 s and the times lie on both sides of a midpoint: 0.04 rounds to the first
  // frame, 0.06 to the second. 9.86 rounds to index 99, which is frame 100 when counted from one.
  // The desktop note is in none of the lists, so that condition has to stay false throughout.
  const std::map<double, Texts> notesAt{{0.04, {"first it"}},
                                        {0.06, {}},
                                        {9.84, {"before last it"}},
                                        {9.86, {"last it", "100 it"}},
                                        {10, {}}};
  for (const auto& [seconds, notes] : notesAt) {
    clip->seek(seconds);
    go();
    EXPECT_EQ(takeNotes(), notes) << seconds;
  }
}

TEST_F(Actions, AClipStopsAtItsLabelEveryTimeAndCanBeStepped) {
  script(R"(<tumblewick.actions.global.StopMovieAtLabel label="middle" waitForComplete="true"/>
            <tumblewick.actions.global.MoveByNbFrame nbFrame="2"/>)");
  go();
  wait(6);
  EXPECT_TRUE(clip->paused);
  // The label is at 5 s, and the second action, which waits for the stop, adds two frames of 0.1
  // s.
  EXPECT_NEAR(clip->playhead(), 5.20001, 1e-9);

  clip->paused = false;
  // From 5.2 the ten-second clip needs 9.8 s to come round to the label. It then stops there
  // without the two extra frames, since the script ran only once.
  wait(11);
  EXPECT_DOUBLE_EQ(clip->playhead(), 5);
}

TEST_F(Actions, ABurstLastsWholeSecondsInTheMiddleOfItsInput) {
  script(
      R"(<tumblewick.actions.global.EmitParticlesAt particlesName="stars/burst" dureeInSec="1.5"/>
            <test.Note text="over"/>)");
  go();
  // The 1.5 s are rounded up to two, so after 1.9 s the emitter is still there and the note after
  // it has not come.
  wait(1.9);
  const auto emitter = find("it")->findDown<engine::EmitterSprite>();
  ASSERT_NE(emitter, nullptr);
  // The middle of the object's 80 by 60.
  EXPECT_EQ(emitter->position(), (engine::Point{40, 30}));
  EXPECT_EQ(takeNotes(), Texts{});

  wait(0.2);
  EXPECT_TRUE(emitter->isDisposed());
  EXPECT_EQ(takeNotes(), Texts{"over it"});
}

TEST_F(Actions, NothingWaitsForWhatDoesNotExist) {
  // Each action here lacks its target. The note stands last, so a single action that waited would
  // keep it from coming.
  script(R"(<tumblewick.actions.global.EmitParticlesAt particlesName="unknown"/>
            <tumblewick.actions.global.StopMovieAtLabel label="unknown" waitForComplete="true"/>
            <tumblewick.actions.global.ShowModal/>
            <tumblewick.actions.MenuBarSceneChanger/>
            <test.Note text="on"/>)");
  go();
  step(5);
  EXPECT_EQ(takeNotes(), Texts{"on it"});
}

TEST_F(Actions, AButtonOpensTheAccessibilityPageAndShutsOutThePointer) {
  script(R"(<tumblewick.actions.global.EnablePointer doEnable="false"/>
            <tumblewick.actions.GetPdf/>)");
  // The first click shows that the object does react. The second, after the script, must leave no
  // note, so one "hit" is expected and not two.
  click({10, 10});
  go();
  step();
  click({10, 10});
  EXPECT_EQ(takeNotes(), Texts{"hit it"});
  EXPECT_EQ(host.page.opened, Texts{"wr3_AODA_g1_en.html"});
}

}  // namespace
}  // namespace tumblewick
