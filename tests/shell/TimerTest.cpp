/*
 * Tests when a timer's callback runs, waits or never comes: after replacement, cancelling,
 * disposal of its owner, the pause actions, and modals that open, close or fail to load. The
 * fixture plays a scene whose script groups trigger those actions and leave notes, while each
 * callback appends its timer's name to `ended`. The tests move time by hand and compare these two
 * logs.
 */
#include "shell/ShellTest.h"
#include "tumblewick/TimerCreator.h"

namespace tumblewick {
namespace {

class Timers : public ShellTest {
 protected:
  Timers() {
    for (const auto* name : {"modal", "inner"}) {
      addScene(name, R"(<script>
          <group name="close"><ez.scene.PopScene/></group>
          <group name="more"><tumblewick.actions.global.ShowModal scene="inner"/></group>
        </script>)");
    }
    addScene("broken", "<layer name='l'/>", "broken");
    play(R"(
      <layer name="main">
        <object name="owner" class="ez.Actor"/>
        <object name="button" class="engine.Button" width="100" height="100" onClick="pressed"/>
      </layer>
      <script>
        <group name="pause"><tumblewick.actions.global.PauseAllTimers/></group>
        <group name="unpause"><tumblewick.actions.global.UnpauseAllTimers/></group>
        <group name="help">
          <tumblewick.actions.global.ShowModal scene="modal"/>
          <test.Note text="back"/>
        </group>
        <group name="broken">
          <tumblewick.actions.global.ShowModal scene="broken" onLoadError="failed"/>
          <test.Note text="back"/>
        </group>
        <group name="failed"><test.Note text="failed"/></group>
        <group name="pressed"><test.Note text="pressed"/></group>
      </script>)");
  }

  TimerPtr start(const std::string& name, double seconds) {
    // `name` is captured by value because the callback runs long after this call has returned.
    return TimerCreator::runAfter(*find("owner")->get<engine::SceneObject>(), name, seconds,
                                  [this, name] { ended.push_back(name); });
  }

  Texts ended;
};

TEST_F(Timers, OneThatIsReplacedCancelledOrOrphanedNeverEnds) {
  const auto replaced = start("a", 0.1);
  start("a", 0.5);
  // The name is taken by the running 0.5 second timer, so without replacement nothing is made and
  // null comes back.
  EXPECT_EQ(TimerCreator::createTimer(root(), "a", 0, true, /*replaceExisting=*/false), nullptr);
  start("cancelled", 0.1)->cancel();
  start("at once", 0);
  const auto orphan = start("orphan", 1);
  step();
  EXPECT_EQ(ended, Texts{"at once"});

  wait(0.6);
  // About 0.6 of the orphan's 1 second has gone by now. The wait that follows would carry it past
  // its end if its owner were still there.
  find("owner")->dispose();
  wait(1);
  EXPECT_EQ(ended, (Texts{"at once", "a"}));
  EXPECT_FALSE(replaced->get_isRunning());
  EXPECT_FALSE(orphan->get_isRunning());
}

TEST_F(Timers, APauseHoldsThoseThatAreRegistered) {
  const auto held = start("held", 1);
  start("forgotten", 1);
  TimerCreator::removeTimer("forgotten");
  step(1, 0.25);
  run("pause");
  wait(2);
  // Removing a timer by name does not cancel it. It only puts it out of reach of the pause, so it
  // runs to its end.
  EXPECT_EQ(ended, Texts{"forgotten"});
  EXPECT_DOUBLE_EQ(held->get_remaining(), 0.75);

  run("unpause");
  step(1, 0.75);
  // The timer has just ended, so a second unpause must not start it again: "held" may appear only
  // once.
  run("unpause");
  wait(2);
  EXPECT_EQ(ended, (Texts{"forgotten", "held"}));
  EXPECT_FALSE(held->get_isRunning());
}

TEST_F(Timers, AModalHoldsThemAndItsScriptUntilAMomentAfterItCloses) {
  const auto timer = start("game", 0.5);
  run("help");
  wait(2);
  ASSERT_EQ(sceneStack(), (Texts{"game", "modal"}));

  run("close");
  // The hold outlasts the modal by more than 0.15 and at most 0.25 seconds: here the timer still
  // has its whole 0.5, and 0.1 later the script has gone on.
  wait(0.15);
  EXPECT_DOUBLE_EQ(timer->get_remaining(), 0.5);
  EXPECT_EQ(takeNotes(), Texts{});
  wait(0.1);
  EXPECT_EQ(takeNotes(), Texts{"back"});
  wait(0.5);
  EXPECT_EQ(ended, Texts{"game"});
}

TEST_F(Timers, TheyGoOnAlsoIfNestedModalsCloseInAHurryOrTheButtonHasGone) {
  start("game", 0.5);
  const auto button = find("button");
  run("help", "button");
  step(3);
  button->dispose();
  run("more");
  step(3);
  ASSERT_EQ(sceneStack(), (Texts{"game", "modal", "inner"}));

  run("close");
  // A single step lies between the two closings, far less than the hold that follows a modal.
  step();
  run("close");
  wait(1);
  EXPECT_EQ(takeNotes(), Texts{"back"});
  EXPECT_EQ(ended, Texts{"game"});
}

TEST_F(Timers, AModalThatCannotBeShownLeavesTheGameRunningAndPressable) {
  host.assets.failing = {"broken"};
  start("game", 0.5);
  run("broken", "button");
  wait(1);
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("broken/")));
  EXPECT_EQ(sceneStack(), Texts{"game"});
  EXPECT_EQ(ended, Texts{"game"});

  // The point lies inside the 100 by 100 button, so the press arrives only if nothing of the
  // failed modal is left over it.
  click({50, 50});
  // There is no "back": the failure group runs in place of the rest of the group that asked for
  // the modal.
  EXPECT_EQ(takeNotes(), (Texts{"failed button", "pressed button"}));
}

}  // namespace
}  // namespace tumblewick
