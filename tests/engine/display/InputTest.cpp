/*
 * Feeds pointer and key input to a small scene and compares the order in which sprites hear it.
 * Each listening sprite logs its name with the event, and heard() hands over the log and empties
 * it, so every check covers only what came since the last.
 */
#include "DisplayTest.h"
#include "engine/display/Keyboard.h"
#include "engine/display/Pointer.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pointing : public DisplayTest {
 protected:
  SpritePtr addListening(const std::string& name, Point at = {}, const SpritePtr& parent = {}) {
    auto added = addPicture(name, at, parent);
    note(added->pointerIn, name + " in");
    note(added->pointerOut, name + " out");
    note(added->pointerDown, name + " down");
    note(added->pointerUp, name + " up");
    return added;
  }

  void note(Signal<PointerEvent>& signal, const std::string& text) {
    signal.connect([this, text](const auto&) { _heard.push_back(text); });
  }
  std::vector<std::string> heard() { return std::exchange(_heard, {}); }

 private:
  std::vector<std::string> _heard;
};

TEST_F(Pointing, AnEventGoesToTheFrontSpriteThenThoseAboveItThenThePointer) {
  system().stage().resize({2728, 1536});
  addListening("behind", {200, 0});
  addListening("door", {200, 0}, addListening("house"));
  note(system().pointer().down, "pointer down");

  system().pointer().submitDown({840, 100});
  // A scale of 2 and a side margin of 170 apply: 840 / 2 - 170 = 250, and 100 / 2 = 50.
  EXPECT_EQ(system().pointer().position(), (Point{250, 50}));
  EXPECT_TRUE(system().pointer().isDown());
  EXPECT_THAT(heard(),
              ElementsAre("door in", "house in", "door down", "house down", "pointer down"));
  // The house spans 0 to 100 and the door 200 to 300. The pointer leaves the door but is now on
  // the house itself, which therefore hears no "out".
  moveTo({50, 50});
  EXPECT_THAT(heard(), ElementsAre("door out"));
  release({50, 50});
  // The pointer is already up, so this second release is silent.
  release({50, 50});
  EXPECT_THAT(heard(), ElementsAre("house up"));
}

TEST_F(Pointing, ALiftedFingerLeavesTheSprite) {
  addListening("ball");
  system().pointer().submitDown({5, 5}, PointerSource::Touch);
  system().pointer().submitUp({5, 5}, PointerSource::Touch);
  EXPECT_THAT(heard(), ElementsAre("ball in", "ball down", "ball up", "ball out"));
}

TEST_F(Pointing, HiddenDisabledAndClippedSpritesAreNotHitButClearOnesAre) {
  system().stage().resize({2048, 768});
  // It covers -300 to -200, left of the picture's edge at 0, so the click lands on it and still
  // goes unheard.
  addListening("beyond the picture", {-300, 0});
  click({-250, 50});
  EXPECT_THAT(heard(), IsEmpty());

  // Added first and so lying behind the rest: the press must fall through the hidden and disabled
  // sprites and their children.
  addListening("clear")->alpha.set(0);
  const auto hidden = addListening("hidden");
  hidden->visible = false;
  addListening("below hidden", {}, hidden);
  const auto disabled = addListening("disabled");
  disabled->pointerEnabled = false;
  addListening("below disabled", {}, disabled);
  press({5, 5});
  EXPECT_THAT(heard(), ElementsAre("clear in", "clear down"));
}

TEST_F(Pointing, AListenerMayDisposeWhatWasPressed) {
  const auto bubble = addListening("bubble", {}, addListening("bath"));
  bubble->listen(bubble->pointerDown, [raw = bubble.get()] { raw->entity()->dispose(); });
  click({5, 5});
  // The bubble logs before its second listener disposes it; the bath above it still hears the
  // press and the release.
  EXPECT_THAT(heard(), ElementsAre("bubble in", "bath in", "bubble down", "bath down", "bath up"));
}

TEST(Keyboard, AHeldKeyGoesDownOnce) {
  Keyboard keyboard;
  std::vector<int> heard;
  keyboard.down.connect([&](int key) { heard.push_back(key); });
  keyboard.up.connect([&](int key) { heard.push_back(-key); });
  for (const int key : {7, 7, 8}) keyboard.submitDown(key);
  for (const int key : {7, 9}) keyboard.submitUp(key);
  keyboard.submitDown(7);
  // The repeated 7 is dropped, and so is the release of 9, which never went down.
  EXPECT_THAT(heard, ElementsAre(7, 8, -7, 7));
}

}  // namespace
}  // namespace engine
