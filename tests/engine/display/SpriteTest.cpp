/*
 * Checks where sprites end up on the canvas and which are left out, by building small trees under
 * the root, drawing them and reading back names, boxes, clips and paint. Boxes are in pixels, so
 * they include the stage's scale wherever a test resizes the stage. The Stage tests at the end
 * need no tree: they check directly how a window's size becomes a viewport, a clip and a visible
 * area.
 */
#include "DisplayTest.h"
#include "engine/display/PatternSprite.h"
#include "engine/display/ShapeSprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextSprite.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sprites = DisplayTest;

TEST_F(Sprites, MoveTurnScaleAndFadeWithTheSpriteAbove) {
  const auto car = addPicture("car", {500, 300});
  car->centerAnchor();
  car->setScale(2);
  car->rotation.set(90);
  car->alpha.set(0.5);
  car->tint = 0xff8000;
  // An entity without a sprite stands between the two, to show that position, alpha and tint pass
  // through it.
  const auto plain = Entity::create();
  car->entity()->addChild(plain);
  const auto flag = plain->emplaceChild<ImageSprite>(fakeTexture("flag"), Size{10, 20});
  flag->setPosition({100, 50});
  flag->alpha.set(0.5);

  const auto canvas = draw();
  EXPECT_THAT(canvas.names(), ElementsAre("car", "flag"));
  // The flag's corner (100, 50) lies 50 right of the car's centre. Doubled and turned by 90
  // degrees, that is 100 below it, at (500, 400). The opposite corner (110, 70) lands on (460,
  // 420).
  EXPECT_THAT(canvas.find("flag").box, isAbout({460, 400, 40, 20}));
  EXPECT_EQ(canvas.find("flag").paint.alpha, 0.25);
  EXPECT_EQ(canvas.find("flag").paint.color, 0xff8000U);
  // The car alone covers 200 by 200 from (400, 200); the flag below it stretches the height to
  // 220.
  EXPECT_THAT(car->worldBounds(), isAbout({400, 200, 200, 220}));
  EXPECT_EQ(Sprite::hitTest(*root(), {470, 410}), flag);
}

TEST_F(Sprites, WhatCannotBeSeenIsNotDrawn) {
  const auto hidden = addPicture("hidden");
  hidden->visible = false;
  addPicture("below hidden", {}, hidden);
  const auto clear = addPicture("clear");
  clear->alpha.set(0);
  addPicture("below clear", {}, clear);
  // Being off stage hides only the sprite itself, unlike visible or alpha: the child at 2000 -
  // 1500 = 500 is in view and must be drawn.
  addPicture("back on stage", {-1500, 0}, addPicture("off stage", {2000, 0}));
  root()->emplaceChild<ImageSprite>(nullptr, Size{50, 50});
  root()->emplaceChild<TextSprite>(nullptr, TextStyle(), "no font");

  EXPECT_THAT(draw().names(), ElementsAre("back on stage"));
}

TEST_F(Sprites, NestedScissorsCutDrawingAndHitting) {
  const auto window = addPicture("window", {100, 100});
  window->scissor = Rect{0, 0, 60, 60};
  const auto pane = addPicture("pane", {40, 0}, window);
  pane->scissor = Rect{0, 0, 100, 30};
  addPicture("outside", {70, 0}, window);
  addPicture("after", {500, 500});

  const auto canvas = draw();
  EXPECT_THAT(canvas.names(), ElementsAre("window", "pane", "after"));
  // The pane's own scissor spans x 140 to 240, but the window's ends at 160, so a width of 20
  // remains. "outside" starts at 170 and is dropped.
  EXPECT_EQ(canvas.find("pane").clip, (Rect{140, 100, 20, 30}));
  // A scissor must end with its subtree, or later siblings would be cut too.
  EXPECT_FALSE(canvas.find("after").clip);
  EXPECT_EQ(Sprite::hitTest(*root(), {150, 110}), pane);
  // This point is in the pane's picture but below its scissor, which ends at y 130, so the hit
  // falls to the window behind.
  EXPECT_EQ(Sprite::hitTest(*root(), {150, 150}), window);
  EXPECT_EQ(Sprite::hitTest(*root(), {180, 110}), nullptr);
}

TEST_F(Sprites, AnIrisClosesOverASceneUntilItIsDisposed) {
  system().stage().resize({2048, 1536});
  const auto scene = addPicture("scene", {10, 0});
  const auto iris = scene->entity()->emplaceChild<ShapeSprite>();
  iris->fillCircle(black, {}, 20);
  iris->setPosition({50, 50});
  scene->setMask(iris);

  const auto canvas = draw();
  EXPECT_THAT(canvas.names(), ElementsAre("scene", "circle"));
  EXPECT_TRUE(canvas.find("scene").isMasked);
  EXPECT_TRUE(canvas.find("circle").isMask);
  // The stage's scale is 2. The centre is at (10 + 50, 50) and the radius is 20, so the circle
  // starts at (40, 30), which doubles to (80, 60).
  EXPECT_THAT(canvas.find("circle").box, isAbout({80, 60, 80, 80}));

  iris->setScale(0);
  // A mask shrunk to nothing hides the whole scene, whereas a disposed mask leaves it unmasked.
  EXPECT_THAT(draw().names(), IsEmpty());
  iris->entity()->dispose();
  EXPECT_FALSE(draw().find("scene").isMasked);
}

TEST_F(Sprites, ALongPatternDrawsOnlyTheTilesInViewAndCutsTheLast) {
  const auto road =
      root()->emplaceChild<PatternSprite>(fakeTexture("tile", {400, 100}), Size{1'000'100, 60});
  road->x.set(-999'500);

  const auto tiles = draw().drawn;
  // The pattern ends at 1,000,100 - 999,500 = 600. Its last tile starts at 1,000,000, seen at 500,
  // with 100 left to fill; the ones before it start at 100 and -300. The thousands further left
  // must not be drawn.
  ASSERT_EQ(tiles.size(), 3U);
  EXPECT_THAT(tiles.front().box, isAbout({-300, 0, 400, 60}));
  EXPECT_THAT(tiles.back().box, isAbout({500, 0, 100, 60}));
  EXPECT_THAT(tiles.back().source, isAbout({0, 0, 100, 60}));
}

TEST_F(Sprites, TextWrapsAndIsCentredInItsBox) {
  const auto font = std::make_shared<support::FakeFont>();
  const TextStyle style{.size = 20, .outline = 2};  // Letters 10 wide.
  root()->emplaceChild<TextSprite>(font, style, "go on and win\n\nextraordinarily so",
                                   Size{100, 200}, 0.5);

  const auto canvas = draw();
  EXPECT_THAT(canvas.names(), ElementsAre("go on and", "win", "extraordinarily", "so"));
  // Five lines of 20, the empty one included, fill 100 of the height of 200, so the first starts
  // at 50 and "win" at 70. It is 30 wide and starts at 35. The outline adds 2 on every side, which
  // gives (33, 68) and 34 by 24.
  EXPECT_THAT(canvas.find("win").box, isAbout({33, 68, 34, 24}));
  EXPECT_THAT(canvas.find("so").box, isAbout({38, 128, 24, 24}));
  // The natural size leaves the outline out: ten letters make 100, two lines make 40.
  EXPECT_EQ(TextSprite(font, style, "no box\nat all, so").naturalSize(), (Size{100, 40}));
}

// Notes the density of every rendering, so that a test can count them. The list is mutable because
// render is const.
struct DensityLog : Font {
  mutable std::vector<double> densities;

  Size measure(std::string_view, double) const override { return {10, 10}; }
  TexturePtr render(std::string_view, const TextStyle&, double density) const override {
    densities.push_back(density);
    return fakeTexture("line");
  }
};

TEST_F(Sprites, TextIsRenderedAgainOnlyOnceItsScaleRests) {
  system().stage().resize({2048, 1536});
  const auto font = std::make_shared<DensityLog>();
  const auto banner = addPicture("banner");
  banner->entity()->emplaceChild<TextSprite>(font, TextStyle(), "Hooray");
  banner->setScale(0.1);
  banner->scaleX.animateTo(1.5, 0.5);

  for (int frame = 0; frame < 60; ++frame) {
    step();
    draw();
  }
  // The first rendering has the stage's density of 2. The next waits for the growth to end and
  // takes 2 * 1.5 = 3, following scaleX although scaleY stays at 0.1. Rendering during the growth
  // would add entries between them.
  EXPECT_THAT(font->densities, ElementsAre(2, 3));
}

TEST(Stage, FitsTheDesignAreaAndShowsNoMoreThanTheLargestArea) {
  // The design area and the clip are in pixels, the visible area in design units. At 2048 by 768,
  // for example, the scale is 1 and 1364 is the widest area allowed, so the clip starts at (2048 -
  // 1364) / 2 = 342.
  struct Case {
    Size pixels;
    Rect designArea;
    std::optional<Rect> clip;
    Rect visible;
  };
  const std::vector<Case> cases = {
      {{1024, 768}, {0, 0, 1024, 768}, {}, {0, 0, 1024, 768}},
      {{2400, 1536}, {176, 0, 2048, 1536}, {}, {-88, 0, 1200, 768}},
      {{2048, 768}, {512, 0, 1024, 768}, Rect{342, 0, 1364, 768}, {-170, 0, 1364, 768}},
      {{512, 1000}, {0, 308, 512, 384}, Rect{0, 308, 512, 384}, {0, 0, 1024, 768}},
  };
  for (const auto& [pixels, designArea, clip, visible] : cases) {
    SCOPED_TRACE(pixels.width);
    Stage stage({1024, 768}, {1364, 768}, true);
    stage.resize(pixels);
    // An empty size must leave the former layout in force, as the expectations below are those for
    // the size before it.
    stage.resize({0, 0});  // As a minimised window may report.
    EXPECT_THAT(stage.viewport().bounds({0, 0, 1024, 768}), isAbout(designArea));
    EXPECT_EQ(stage.clip(), clip);
    EXPECT_THAT(stage.visibleArea(), isAbout(visible));
  }
}

TEST(Stage, LeavesTheWorldUnscaledWhenScenesFitThemselves) {
  Stage stage({1024, 768}, {1364, 768}, false);
  stage.resize({4096, 1536});
  EXPECT_EQ(stage.toWorld({30, 40}), (Point{30, 40}));
  EXPECT_FALSE(stage.clip());
  // The scale is 2, so 4096 pixels show 2048 units, more than the largest area of 1364, which does
  // not limit this mode.
  EXPECT_THAT(stage.visibleArea(), isAbout({-512, 0, 2048, 768}));
}

}  // namespace
}  // namespace engine
