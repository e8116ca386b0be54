#include <set>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneInfo.h"
#include "ez/EzApp.h"
#include "shell/ShellTest.h"
#include "tumblewick/GUIArrow.h"
#include "tumblewick/Helpers.h"
#include "tumblewick/Range.h"

namespace tumblewick {
namespace {

using Game = ShellTest;

TEST_F(Game, EventsReachTheManagerAndThenTheObjectsThatStartedAfterIt) {
  play(R"(
    <layer name="main">
      <object name="early" class="test.Object"/>
      <object class="test.Manager"/>
      <object name="first" class="test.Object"/>
      <object name="gone" class="test.Object"/>
      <object name="last" class="test.Object"/>
    </layer>
    <script><group name="go">
      <tumblewick.actions.global.TriggerGameEvent event="Setup"/>
    </group></script>)");
  find("gone")->dispose();
  run("go");
  // "early" stands before the manager in the layer and hears nothing, and "gone" has been
  // disposed. The manager comes first, then the remaining objects in scene order.
  EXPECT_EQ(takeNotes(), (Texts{"manager Setup", "first Setup", "last Setup"}));

  // With another game active, the same script no longer reaches the race's manager or its objects.
  controller().set_activeGame({.game = Games::ViraruDoz});
  run("go");
  EXPECT_EQ(takeNotes(), Texts{});
}

TEST_F(Game, AnObjectKnowsItsPlaceInTheSceneAndDrivesItsClip) {
  play(R"(<layer name="main" x="10" y="20">
      <object name="badge" class="test.Object" x="5" y="5">
        <object movie="movies" symbol="clip"/>
      </object>
    </layer>)");
  const auto badge = find("badge")->get<GameObject>();
  // The layer's offset and the object's own add up: 10 + 5 and 20 + 5.
  EXPECT_EQ(badge->getLocalToGlobal(), (engine::Point{15, 25}));

  const auto clip = badge->get_movieSprite();
  badge->playMovieToPercentage(0.25);
  EXPECT_DOUBLE_EQ(clip->playhead(), 2.5);
  Helpers::pauseOnLabel(clip, "middle");
  step(3);
  EXPECT_DOUBLE_EQ(clip->playhead(), 5);
}

TEST_F(Game, PointsBecomeMetresOfTheNearestWorldAboveAndMeetItsBodies) {
  play(R"(<layer name="main"><object name="ground"><object name="probe"/></object></layer>)");
  const auto ground = find("ground");
  const auto probe = find("probe");
  // No world exists yet, so a default scale of 50 pixels to the metre applies: 100 / 50 = 2 and 25
  // / 50 = 0.5.
  EXPECT_EQ(Helpers::ptToVec2({100, 25}, probe), (engine::Point{2, 0.5}));

  constexpr double pixelsPerMetre = 30;
  // The world sits on the probe's parent. From here on both the probe and the ground itself use
  // its scale: 90 / 30 = 3 and 15 / 30 = 0.5.
  const auto world = ground->emplace<engine::PhysicsWorld>(engine::Point{}, pixelsPerMetre);
  EXPECT_EQ(Helpers::ptToVec2({90, 15}, probe), (engine::Point{3, 0.5}));
  EXPECT_EQ(Helpers::ptToVec2({90, 15}, ground), (engine::Point{3, 0.5}));

  // A wall from 300 to 360 pixels across, which a ray in those metres meets at 300 pixels.
  const auto wall = world->createBody({.x = 300, .width = 60, .height = 60});
  ground->addChild(engine::Entity::with(wall));
  wall->setType(engine::PhysicsType::Static);
  const auto hit =
      world->rayCast(Helpers::ptToVec2({0, 30}, probe), Helpers::ptToVec2({600, 30}, probe));
  // Stops the test here when the ray meets nothing, since the next line reads the hit. The
  // expected point is at 300 / 30 = 10 metres.
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 300 / pixelsPerMetre, 1e-4);
}

TEST_F(Game, AManagerFallsBackToEasyAndSaysWhatItsSceneLacks) {
  play(R"(<layer name="main"><object class="test.Manager"/>
          <object name="rock"/></layer>)");
  const StubManager& manager = *StubManager::instance;
  ez::globalBag(root())->set("chosen", std::string("Hard"));
  ez::globalBag(root())->set("misspelt", std::string("hard"));
  EXPECT_EQ(manager.readDifficulty("chosen"), DifficultyLevel::Hard);
  // Names are matched with their case, so "hard" is as unknown as a property that was never set.
  EXPECT_EQ(manager.readDifficulty("misspelt"), DifficultyLevel::Easy);
  EXPECT_EQ(manager.readDifficulty("missing"), DifficultyLevel::Easy);

  const auto complains = [](const std::string& text) {
    return testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(text));
  };
  EXPECT_THAT([&] { manager.requireLayer("ui"); },
              complains(R"(game.scene:1: test.Manager needs a layer "ui")"));
  EXPECT_THAT([&] { manager.requireClass<GameObject>(find("rock")); },
              complains(R"(game.scene:2: "rock" is not of the class)"));
}

TEST(RangeTest, RoundsHalvesUpwardAndIncludesBothEnds) {
  const auto drawn = [](Range range) {
    std::set<int> values;
    // With 500 draws from at most three values, missing one by chance is practically impossible if
    // they are drawn evenly.
    for (int i = 0; i < 500; ++i) values.insert(range.getRandomVal());
    return values;
  };
  // The ends are rounded before drawing: 2.5 becomes 3 and 5.49 becomes 5.
  EXPECT_EQ(drawn(Range(2.5, 5.49)), (std::set{3, 4, 5}));
  // Upward means towards larger numbers, so -2.5 gives -2, where std::lround would give -3.
  EXPECT_EQ(drawn(Range(-2.5, -2.5)), std::set{-2});
  // An upper end below the lower one leaves just the lower.
  EXPECT_EQ(drawn(Range(0, -1)), std::set{0});
}

class Arrows : public ShellTest {
 protected:
  Arrows() {
    play(R"(
      <layer name="main">
        <object class="test.Manager"/>
        <object name="left" class="tumblewick.GUIArrow" arrowDirection="Left"/>
        <object name="up" class="tumblewick.GUIArrow" arrowDirection="Up"/>
        <object name="refused" class="tumblewick.GUIArrow" arrowDirection="Down"/>
        <object name="desktop" class="tumblewick.GUIArrow" arrowDirection="Right" isMobileKey="false"/>
        <object name="arrows" class="test.Arrows" onDisableKey="off"/>
      </layer>
      <script>
        <group name="key"><tumblewick.actions.ArrowKeyDown key="Left"/></group>
        <group name="press"><tumblewick.actions.GUIManagerPressedKey direction="Left"/></group>
        <group name="release"><tumblewick.actions.GUIManagerPressedKey isPressed="false"/></group>
        <group name="hide"><tumblewick.actions.ShowHideGUIArrows/></group>
        <group name="GUIArrow.onPressed"><test.Note text="pressed"/></group>
        <group name="GUIArrow.onRelease"><test.Note text="released"/></group>
        <group name="off"><test.Note text="off"/></group>
      </script>)");
  }
};

TEST_F(Arrows, ThoseThatAreWantedArePlacedAndTheRestRemoveThemselves) {
  EXPECT_EQ(find("left")->get<engine::Sprite>()->position(), (engine::Point{224, 685}));
  EXPECT_EQ(find("up")->get<engine::Sprite>()->position(), (engine::Point{512, 685}));
  EXPECT_TRUE(find("refused")->isDisposed());
  EXPECT_TRUE(find("desktop")->isDisposed());
}

TEST_F(Arrows, DisablingStopsOnlyThePressedLookAndHidingStopsNothing) {
  run("hide");
  run("press");
  EXPECT_FALSE(find("left")->get<engine::Sprite>()->visible);
  // The hidden arrow still reports the press, so hiding changes its look and not its function.
  EXPECT_EQ(takeNotes(), Texts{"pressed left"});

  Controller::get_guiManager()->disableKeys();
  Controller::get_guiManager()->enableKeys();  // Does nothing: it has no message.
  // After disabling, "press" adds no note, while "key" still reaches the manager. The release
  // names no direction and so goes to both arrows.
  for (const auto* group : {"press", "key", "release"}) run(group);
  EXPECT_EQ(takeNotes(),
            (Texts{"off up", "off left", "manager Left", "released up", "released left"}));
}

}  // namespace
}  // namespace tumblewick
