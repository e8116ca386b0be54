/*
 * Drives buttons, docked widgets and texts through simulated pointer input, stage sizes and time,
 * and checks what is drawn. The fixture loads a picture for each look of a button and a font, and
 * counts the "clicked" messages that arrive at the root. Most tests build their scene from XML;
 * the one about covered scenes puts a button together by hand under a Director.
 */
#include "DisplayTest.h"
#include "engine/display/Stage.h"
#include "engine/scene/Button.h"
#include "engine/scene/Director.h"
#include "engine/scene/PropertyBag.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Widgets : public DisplayTest {
 protected:
  Widgets() {
    for (const char* look : {"up", "hover", "down"}) host.assets.addPicture("pack", look);
    host.assets.addFont("pack", "font");
    root()->emplace<Component>()->handle("clicked", [this](const auto&) { ++clicks; });
  }

  void buildButton() {
    buildScene(R"(<layer name="ui">
      <object name="go" class="engine.Button" x="100" y="100" onClick="clicked">
        <state name="up" image="up"/> <state name="hover" image="hover"/>
        <state name="down" image="down"/>
      </object></layer>)");
  }

  int clicks = 0;
};

TEST_F(Widgets, AButtonSinksWhilePressedAndClicksWhereverThePressEnds) {
  buildButton();
  moveTo({150, 150});
  EXPECT_THAT(draw().names(), ElementsAre("hover"));
  press({150, 150});
  // The pressed look is drawn 10 lower, and the release must take that back even though it happens
  // outside the button.
  EXPECT_EQ(draw().find("down").box.y, 110);
  release({900, 700});
  EXPECT_EQ(draw().find("up").box.y, 100);
  EXPECT_EQ(clicks, 1);

  // Where the press begins decides: one that starts outside gives no click, although it ends on
  // the button.
  press({900, 700});
  release({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AButtonMayBeMovedWhilePressed) {
  buildButton();
  press({150, 150});
  sprite("go")->y.animateTo(300, 1);
  wait(0.5);
  // The release comes halfway through the glide. The sinking must not be mixed into y, or undoing
  // it would disturb the animation and miss 300.
  release({0, 0});
  wait(0.6);
  EXPECT_EQ(draw().find("up").box.y, 300);
}

TEST_F(Widgets, APressIsForgottenWhenItsSceneIsCoveredOrLeft) {
  const auto director = root()->emplaceChild<Director>();
  director->pushScene(std::make_shared<Scene>());
  const auto face = director->topScene()->emplaceChild<Sprite>(Size{100, 100});
  face->entity()->emplace<Button>()->onClick = "clicked";
  step();

  press({50, 50});
  // Covering the scene drops the press at once: the face rises again, and the release after the
  // return must not click.
  director->pushScene(std::make_shared<Scene>(false));
  EXPECT_EQ(face->nudge.y, 0);
  director->popScene();
  release({50, 50});
  EXPECT_EQ(clicks, 0);

  click({50, 50});
  EXPECT_EQ(clicks, 1);

  press({50, 50});
  director->unwindToScene(std::make_shared<Scene>(), Transition::fade(1));
  step();
  // The fade is still running here, so a press begun before the change of scene must not end as a
  // click.
  release({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, DockedWidgetsFollowTheEdgesEvenWhileTheyGlide) {
  system().stage().resize({1224, 768});
  buildScene(R"(<layer name="ui">
    <object name="left" class="engine.Widget" x="20" dockX="Left"/>
    <object name="right" class="engine.Widget" x="900" y="700" dockX="Right" dockY="Bottom"/>
  </layer>)");
  // A width of 1224 shows 100 more on each side than the design's 1024, so 20 becomes -80 and 900
  // becomes 1000.
  EXPECT_EQ(sprite("left")->x.get(), -80);
  EXPECT_EQ(sprite("right")->x.get(), 1000);

  sprite("left")->x.animateBy(50, 1);
  wait(0.5);
  system().stage().resize({3000, 768});
  wait(0.6);
  // The view widens to its limit of 1364, 170 more on each side. The left edge moves by another
  // -70 during the glide: -80 + 50 - 70 = -100.
  EXPECT_EQ(sprite("left")->x.get(), -100);
  EXPECT_EQ(sprite("right")->position(), (Point{1070, 700}));
}

TEST_F(Widgets, ATextFollowsThePropertiesThatItNames) {
  const auto global = root()->getOrAdd<PropertyBag>();
  global->set("who", "Minka");
  buildScene(R"(<layer name="ui">
    <object name="label" class="engine.Text" font="font" text="{who} has {score}! {"/></layer>)");
  // A property that is not set yet reads as empty, and a brace that is never closed stays as text.
  EXPECT_THAT(draw().names(), ElementsAre("Minka has ! {"));

  global->set("score", 3.0);
  // The label's own bag goes before the global one, even when it is added after the text was
  // built.
  object("label")->getOrAdd<PropertyBag>()->set("who", "Rolo");
  step();
  EXPECT_THAT(draw().names(), ElementsAre("Rolo has 3! {"));
}

}  // namespace
}  // namespace engine
