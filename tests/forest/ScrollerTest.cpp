// The tile-strip scroller on its own, in a scene 1024 wide.
#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "support/EngineTest.h"
#include "tumblewick/viraruDoz/ScrollManager.h"

namespace tumblewick::viraruDoz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Runs one scroller on a bare layer. `add` makes the strip that `tiles` and `layout` look at, and
// `drive` moves it and hands over the names of the events heard since the last drive.
class Scroller : public support::EngineTest {
 protected:
  void SetUp() override {
    // Widths count along X and heights along Y. The odd anchor shows whether alignment leaves a
    // tile's anchor alone, and "flat" has no size, for a strip without length.
    scene = buildScene(R"(<layer name="road">
      <object name="a" spawned="false" width="300" height="100"/>
      <object name="b" spawned="false" width="400" height="200"/>
      <object name="c" spawned="false" width="500" height="300"/>
      <object name="g3_bg_tuile_small" spawned="false" width="500" height="100" anchorX="7"/>
      <object name="flat" spawned="false"/>
    </layer>)");
    scroll = scene->layer("road")->emplace<ScrollManager>();
    scroll->scrollableEventsSignal.connect([this](auto event, const engine::EntityPtr&) {
      events.emplace_back(engine::nameOf(event));
    });
  }

  /// A strip like the forest's course, with bands from 0 to 1364 and from 170 to 1194.
  static StripSettings course(Texts tiles) {
    // The inner band is the scene itself, from 170 to 170 + 1024 = 1194. The outer one adds 170 on
    // either side, which gives 1364.
    return {.type = ScrollType::Sequence,
            .minDistanceToCover = 1364,
            .maxDistanceToCover = 2218,
            .tiles = std::move(tiles),
            .align = ScrollTileAlign::Center,
            .sceneOffset = 170,
            .dispatchEventsToTiles = true};
  }

  void add(StripSettings settings) {
    // Earlier strips stay with the scroller and go on moving; only the newest is looked at.
    strip = scroll->addScrollable(std::move(settings));
    scene->layer("road")->addChild(strip);
    scroll->playAll();
  }

  /// Ten pixels a frame. Gives the events on the way.
  Texts drive(int pixels) {
    // 640 a second at 64 frames a second is exactly 10 pixels a frame, with no rounding. Pass
    // multiples of ten, as the division drops the rest.
    scroll->speed.set(pixels > 0 ? 640 : -640);
    step(std::abs(pixels) / 10, 1.0 / 64);
    return std::exchange(events, {});
  }

  std::vector<engine::SpritePtr> tiles() const {
    std::vector<engine::SpritePtr> all;
    for (const auto& child : strip->children()) all.push_back(child->get<engine::Sprite>());
    // The sum of x and y orders a strip along either axis without asking which one it runs on.
    std::ranges::sort(all, {}, [](const auto& tile) { return tile->x.get() + tile->y.get(); });
    return all;
  }

  /// Each tile's name and the x of its centre on the strip.
  Texts layout() const {
    Texts all;
    for (const auto& tile : tiles()) {
      // The cast cuts towards zero, so -550.5 reads as -550.
      all.push_back(tile->entity()->get<engine::Described>()->info->name +
                    std::to_string(static_cast<int>(tile->x.get())));
    }
    return all;
  }

  std::shared_ptr<engine::SceneSprite> scene;
  std::shared_ptr<ScrollManager> scroll;
  engine::EntityPtr strip;
  Texts events;
};

TEST_F(Scroller, ATileCrossesTheBandsAndTheSequenceRunsOut) {
  add(course({"**empty:650**", "**empty:1300**", "a"}));
  // The spacers take 650 + 1300 = 1950 and "a" is 300 wide, so its centre is at 1950 + 150 = 2100.
  EXPECT_THAT(layout(), ElementsAre("a2100"));

  // "a" spans 1950 to 2250. After 580 its near edge is at 1370, still outside 1364, and ten more
  // bring it to 1360. The other stretches follow likewise: it is wholly in the outer band after
  // 2250 - 1364 = 886, seen at 890, and has left it at 2250.
  const std::vector<std::pair<int, Texts>> stretches{
      {580, {"LastSequenceTileCreated"}},
      {10, {"TileEntersOuter"}},
      {160, {}},
      {10, {"TileEntersInner"}},
      {130, {"TileEntersOuterCompletely"}},
      {170, {"TileEntersInnerCompletely"}},
      {710, {}},
      {10, {"TileLeavesInner"}},
      {170, {"TileLeavesOuter"}},
      {130, {"TileLeavesInnerCompletely"}},
      {170, {"TileLeavesOuterCompletely"}},
      {10, {"TileRemoved", "LastSequenceTileRemoved"}},
      {3000, {}}};
  for (const auto& [pixels, expected] : stretches) EXPECT_EQ(drive(pixels), expected);

  scroll->resetPosition();
  EXPECT_THAT(layout(), ElementsAre("a2100"));
  EXPECT_EQ(strip->get<engine::Sprite>()->x.get(), 0);
}

TEST_F(Scroller, BackingUpLetsATileOutAtTheFarEndAndBringsItBack) {
  add(course({"**empty:650**", "**empty:1300**", "a", "**empty:1300**", "b"}));
  drive(1400);

  // 1400 - 830 leaves the strip at 570, with the near edge of "a" at 1380, beyond the outer band.
  // Twenty more bring it to 1360, and the tile is laid again at its old place.
  EXPECT_EQ(drive(-830),
            (Texts{"FirstSequenceTileRecreated", "TileLeavesInner", "TileLeavesOuter",
                   "TileLeavesInnerCompletely", "TileLeavesOuterCompletely", "TileRemoved"}));
  EXPECT_THAT(layout(), IsEmpty());
  EXPECT_THAT(drive(20), ElementsAre("TileEntersOuter"));
  EXPECT_THAT(layout(), ElementsAre("a2100"));
}

TEST_F(Scroller, AStripThatRanBackBeyondItsFirstTileStillKnowsWhereItIs) {
  add(course({"**empty:650**", "**empty:1300**", "a"}));
  drive(100);
  // The strip now stands at -200, and the next two drives cancel out. 780 more make 580, so the
  // tile enters ten pixels later, just as if the strip had never run back.
  EXPECT_THAT(drive(-300), testing::Contains("BackToStart").Times(1));
  drive(50);
  drive(-50);

  EXPECT_THAT(drive(780), testing::Not(testing::Contains("TileEntersOuter")));
  EXPECT_THAT(drive(10), ElementsAre("TileEntersOuter"));
}

TEST_F(Scroller, ARandomStripStaysWholeAndRemembersItsTilesHoweverItTurns) {
  engine::random::seed(5);
  auto settings = course({"a", "b", "c"});
  settings.type = ScrollType::Random;
  add(settings);

  // Widths by the tile's centre: `emplace` keeps the first one seen there, so a tile laid anew
  // with another width at that centre fails.
  std::map<double, double> widthAt;
  for (int leg = 0; leg < 60; ++leg) {
    const int pixels = 10 + 10 * static_cast<int>(engine::random::index(300));
    drive(leg % 2 == 0 ? pixels : -pixels);
    double covered = 0;
    for (const auto& tile : tiles()) {
      const auto box = tile->worldBounds();
      // Each tile must begin no later than the one before it ends, starting from 0, and the last
      // must reach 1364.
      ASSERT_LE(box.x, covered) << "a gap after leg " << leg;
      covered = box.x + box.width;
      ASSERT_EQ(widthAt.emplace(tile->x.get(), box.width).first->second, box.width);
    }
    ASSERT_GE(covered, 1364);
  }
}

TEST_F(Scroller, PlaysItsPassesOrGoesOnForEver) {
  // One pass is 1300 + 300 + 500 = 2100 long. Two passes bring four tiles and are over at 4200,
  // while the endless strip reaches 4900 + 1364 = 6264 and has let in six.
  for (const auto& [passes, entered] : {std::pair{2, 4}, {StripSettings::endless, 6}}) {
    auto settings = course({"**empty:1300**", "a", "c"});
    settings.playNbTime = passes;
    add(settings);
    const Texts heard = drive(4900);
    EXPECT_THAT(heard, testing::Contains("TileEntersOuter").Times(entered));
    EXPECT_THAT(heard, testing::Contains("LastSequenceTileRemoved").Times(passes == 2 ? 1 : 0));
  }
}

TEST_F(Scroller, PlacesTilesByAxisFactorAlignmentAndMirroring) {
  add({.type = ScrollType::Sequence,
       .maxDistanceToCover = 1000,
       .speedFactor = 2,
       .tiles = {"a", "**empty:50.5**", "b", "g3_bg_tuile_small"},
       .align = ScrollTileAlign::BottomOrRight,
       .alternateScale = true});
  // With this positive factor the strip is laid towards negative x: "a" is centred at -150, "b" at
  // -(300 + 50.5 + 200) = -550.5.
  EXPECT_THAT(layout(), ElementsAre("g3_bg_tuile_small-1000", "b-550", "a-150"));
  const auto laid = tiles();
  EXPECT_EQ(laid[0]->anchorX.get(), 7);
  EXPECT_EQ(laid[1]->anchorX.get(), 200);
  EXPECT_EQ(laid[1]->y.get(), -100);
  // In list order "a" is mirrored, "b" is not and the third is again, so a spacer takes no turn.
  EXPECT_THAT((std::vector{laid[0]->scaleX.get(), laid[1]->scaleX.get(), laid[2]->scaleX.get()}),
              ElementsAre(-1, 1, -1));
  drive(100);
  EXPECT_EQ(strip->get<engine::Sprite>()->x.get(), 200);

  add({.sens = ScrollSens::Y, .maxDistanceToCover = 400, .tiles = {"b"}, .alternateScale = true});
  ASSERT_EQ(tiles().size(), 3) << "a distance that is met exactly lays one more";
  // Three tiles of height 200 put the last centre at 200 + 200 + 100 = 500. The third tile was
  // mirrored on the strip above, but here its scaleX stays 1.
  EXPECT_EQ(tiles()[2]->position(), (engine::Point{0, 500}));
  EXPECT_EQ(tiles()[2]->scaleX.get(), 1);
}

TEST_F(Scroller, TheFirstSpeedIsForwardAndSyncedValuesFollowFromTheNextChange) {
  std::vector<ScrollDirection> turns;
  scroll->directionChangeSignal.connect([&](ScrollDirection to) { turns.push_back(to); });
  // The sign of the first speed sets what forward means, so the later crossing to 400 is a turn
  // backward.
  scroll->speed.set(-400);
  const auto follower = std::make_shared<engine::AnimatedValue>(7);
  scroll->syncSpeedWithAnimatedFloat(follower);
  EXPECT_EQ(follower->get(), 7);

  scroll->speed.animateTo(400, 1);
  wait(1.1);
  // Once unsynced, the follower keeps 400 and does not see the 0.
  scroll->unsyncSpeedWithAnimatedFloat(follower).speed.set(0);
  EXPECT_THAT(turns, ElementsAre(ScrollDirection::Backward));
  EXPECT_EQ(follower->get(), 400);
}

TEST_F(Scroller, AListenerMayTurnTheStripInTheMiddleOfAMove) {
  add(course({"**empty:1400**", "a", "b", "c"}));
  scroll->scrollableEventsSignal.connect([this](auto event, const engine::EntityPtr&) {
    if (event == ScrollableEvents::TileEntersInner) scroll->speed.set(-640);
  });
  EXPECT_THAT(drive(400), testing::Contains("TileEntersInner").Times(1));
  // "a" enters the inner band after 21 frames, at -210. The other 19 frames of the drive run back,
  // to -20, where "a" begins at 1380 and is gone again.
  EXPECT_EQ(strip->get<engine::Sprite>()->x.get(), -20);
  EXPECT_THAT(layout(), IsEmpty());
}

TEST_F(Scroller, RefusesListsThatMakeNoStrip) {
  const std::vector<std::pair<Texts, std::string>> cases{
      {{"a", "nobody"}, "unknown object \"nobody\""},
      {{"**empty:wide**"}, "malformed spacer"},
      {{"**empty:.**"}, "malformed spacer"},
      {{"flat", "**empty:0**"}, "has no length"}};
  for (const auto& [list, error] : cases) {
    const auto build = [this, settings = course(list)] { add(settings); };
    EXPECT_THAT(build, testing::ThrowsMessage<engine::DataError>(HasSubstr(error)));
  }
  // An empty list is not refused; its strip just stays silent on the way back.
  add(course({}));
  drive(100);
  EXPECT_THAT(drive(-50), IsEmpty());
}

}  // namespace
}  // namespace tumblewick::viraruDoz
