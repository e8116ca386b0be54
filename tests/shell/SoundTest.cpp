/*
 * Checks how music, effects and voice-overs share the sound channels, and how scripts wait for
 * them. Most tests build their groups with script(), start them with run(), and let time pass with
 * step() or wait(). The fake audio device then tells what is playing, what was started and how
 * loud it is. A group's closing note shows that the script got past its sound.
 */
#include "shell/ShellTest.h"
#include "tumblewick/SoundChannels.h"

namespace tumblewick {
namespace {

class Sound : public ShellTest {
 protected:
  Sound() {
    for (const auto* name : {"music", "voice", "other", "a", "b", "c"}) {
      // One second each, the length on which the waits in the tests are based.
      host.assets.addSound("base", name, /*seconds=*/1);
    }
  }

  /// Each group, by name and actions, ends by noting its name.
  void script(const std::map<std::string, std::string>& groups) {
    std::string xml =
        R"(<layer name="main"><object name="owner" class="ez.Actor"/></layer><script>)";
    for (const auto& [name, actions] : groups) {
      // A looping sound does not end by itself, so its group reaches the note only once the sound
      // is stopped.
      xml += "<group name='" + name + "'>" + actions + "<test.Note text='" + name + "'/></group>";
    }
    play(xml + "</script>");
  }

  static std::string action(const std::string& element) {
    return "<tumblewick.actions.global." + element + "/>";
  }
  static std::string sound(const std::string& name, const std::string& type,
                           const std::string& more = {}) {
    return action("PlaySoundType sound='" + name + "' type='" + type + "' " + more);
  }

  double volume(const std::string& name) const { return host.audio.last(name).volume; }
  Texts playing() const { return host.audio.playing(); }
};

TEST_F(Sound, OneThatStopsWithItsSceneDoesNotLetThatScenesScriptGoOn) {
  addScene("next", "");
  addScene("other", "");
  addScene("intro", "<script><group name='begin'>" +
                        sound("voice", "VO", "stopWhenTargetDisposed='true'") +
                        R"(<ez.scene.ChangeScene scene="other"/></group>
      <group name="skip"><ez.scene.ChangeScene scene="next"/></group></script>)");
  launch("intro");
  run("skip");
  step(5);
  EXPECT_EQ(playing(), Texts{});
  // The voice stops when its scene is left. If its script took that for a normal end, it would go
  // on and open "other".
  EXPECT_EQ(sceneStack(), Texts{"next"});
}

TEST_F(Sound, AVoiceOverDucksTheRestUntilTheLastOneEnds) {
  script({{"music", sound("music", "Music", "loop='true' volume='0.5'")},
          {"effect", sound("a", "SFx", "loop='true'")},
          {"voice", sound("voice", "VO")},
          {"other", sound("other", "VO")}});
  run("music");
  run("voice");
  run("effect");
  // An effect that begins during a voice-over starts at the lowered level, without a fade.
  EXPECT_DOUBLE_EQ(volume("a"), 0.2);
  step(1, 0.15);
  EXPECT_NEAR(volume("music"), 0.4, 1e-9);  // A quarter of the way down, at half time.
  // The fade takes 0.3 seconds in all and ends at a fifth of the music's own volume: 0.5 * 0.2 =
  // 0.1.
  wait(0.2);

  run("other");
  // The second voice cuts off the first, whose group goes on to its note. The music stays down,
  // since someone is still speaking.
  EXPECT_EQ(takeNotes(), Texts{"voice"});
  wait(0.1);
  EXPECT_NEAR(volume("music"), 0.1, 1e-9);
  EXPECT_DOUBLE_EQ(volume("other"), 1);

  // Long enough for the rest of the one-second line, 0.9 seconds, and the fade back up. Each sound
  // returns to its own volume, not to a common one.
  wait(1.3);
  EXPECT_EQ(takeNotes(), Texts{"other"});
  EXPECT_DOUBLE_EQ(volume("music"), 0.5);
  EXPECT_DOUBLE_EQ(volume("a"), 1);
}

TEST_F(Sound, AScriptDucksAndRestores) {
  script({{"music", sound("music", "Music", "loop='true'")},
          {"out", action("FadeInOutSfxAndMusic fade='FadeOut'")},
          {"in", action("FadeInOutSfxAndMusic")}});
  run("music");
  run("out");
  wait(0.4);
  // The script's fade uses the same level as a voice-over, a fifth, and nothing brings it back but
  // the opposite action.
  EXPECT_DOUBLE_EQ(volume("music"), 0.2);
  run("in");
  wait(0.4);
  EXPECT_DOUBLE_EQ(volume("music"), 1);
}

TEST_F(Sound, AScriptThatGoesOnWhenItsVoiceIsStoppedNeverMakesTwoSpeakAtOnce) {
  script({{"chatter", "<ez.Repeat>" + sound("voice", "VO") + "</ez.Repeat>"},
          {"other", sound("other", "VO")},
          {"stop", action("StopVO")}});
  run("chatter");
  run("stop");
  // Stopping the voice lets the loop go on at once, so the same line is already playing again.
  EXPECT_EQ(playing(), Texts{"voice"});
  EXPECT_NE(controller().channels().get_voChannel(), nullptr);

  run("other");
  EXPECT_EQ(playing(), Texts{"other"});
  for (int frame = 0; frame < 5; ++frame) {
    step();
    // Only the number is checked, frame by frame, because the loop may ask for its turn again.
    EXPECT_EQ(playing().size(), 1);
  }
}

TEST_F(Sound, ACoveredSceneFinishesItsLineButBeginsNoOther) {
  addScene("modal", "");
  script({{"tell", sound("voice", "VO") + sound("other", "VO") + sound("music", "Music")},
          {"help", action("ShowModal scene='modal'")}});
  run("tell");
  run("help");
  wait(1.5);
  // The first line plays to its end under the modal scene. The second is then passed over, and the
  // script still goes on to the music.
  EXPECT_EQ(host.audio.started(), (Texts{"voice", "music"}));
}

TEST_F(Sound, EffectsOverlapUntilTheyAreStopped) {
  script({{"a", sound("a", "SFx")},
          {"b", sound("b", "SFx")},
          {"loop", sound("a", "SFx", "loop='true'")},
          {"stop", action("StopSfx sound='a'")},
          {"stopAll", action("StopSfx allSounds='true'")}});
  for (const auto* group : {"a", "b", "a", "a", "stop"}) run(group);
  // Stopping by name takes one sound, the oldest "a", and leaves the two later ones.
  EXPECT_EQ(playing(), (Texts{"b", "a", "a"}));
  run("loop");
  // Starting "a" as a loop ends both of its single plays, so one "a" remains.
  EXPECT_EQ(playing(), (Texts{"b", "a"}));
  run("stopAll");
  EXPECT_EQ(playing(), Texts{});
  EXPECT_EQ(takeNotes(), (Texts{"a", "a", "a", "b", "loop"}));
  EXPECT_TRUE(controller().channels().get_sfxChannels().empty());
}

TEST_F(Sound, OnlyASoundThatIsTiedToItsInputStopsWithIt) {
  script({{"music", sound("music", "Music", "loop='true'")},
          {"voice", sound("voice", "VO", "stopWhenTargetDisposed='true'")}});
  run("music", "owner");
  run("voice", "owner");
  wait(0.4);
  find("owner")->dispose();
  wait(0.4);
  EXPECT_EQ(playing(), Texts{"music"});
  // With the voice gone the music comes back up, although the voice was stopped and did not
  // finish.
  EXPECT_DOUBLE_EQ(volume("music"), 1);
}

TEST_F(Sound, WhatCannotBePlayedCompletesAndLeavesTheMusicAlone) {
  script({{"music", sound("music", "Music", "loop='true'")},
          {"rest", sound("**SILENCE**", "Music") + sound("unknown", "Music") +
                       action("PlayRandomSound") + sound("voice", "VO")}});
  run("music");
  // Switched off after the music has begun, so the music plays on while the new voice cannot
  // start.
  host.audio.canPlay = false;
  run("rest");
  wait(0.5);
  EXPECT_EQ(takeNotes(), Texts{"rest"});
  EXPECT_EQ(playing(), Texts{"music"});
  // A voice that never sounds must not lower the music either.
  EXPECT_DOUBLE_EQ(volume("music"), 1);
}

TEST_F(Sound, ActionsWithTheSameListShareOneShuffledCycle) {
  const auto pick = action("PlayRandomSound type='SFx' listeSon='a, b, c'");
  script({{"one", pick}, {"two", pick}});
  for (int i = 0; i < 3; ++i) {
    // The two groups take turns, so the first three draws are one, two, one. With a list for each
    // group, a sound could come twice among them.
    run("one");
    run("two");
  }
  const Texts all = host.audio.started();
  ASSERT_EQ(all.size(), 6);
  const Texts firstRound(all.begin(), all.begin() + 3);
  EXPECT_THAT(firstRound, testing::UnorderedElementsAre("a", "b", "c"));
  // The cycle is shuffled once and then repeated in the same order.
  EXPECT_EQ(Texts(all.begin() + 3, all.end()), firstRound);
}

}  // namespace
}  // namespace tumblewick
