/*
 * Builds scenes from XML and checks the three things a reader must get right: the conversion of
 * attributes to typed properties, the placing of tiles and objects, and the reporting of errors.
 * Sampler serves the first; its describe function ties attribute names to members, and classes.add
 * makes it available to the scene text. The other tests look at the drawn result or at the
 * collected problems.
 */
#include "engine/scene/Action.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using SceneFiles = support::EngineTest;

/// Has a property of every type that a scene file can set.
class Sampler : public SceneObject {
 public:
  static void describe(Class<Sampler>& type) {
    type.path("test.Sampler", "").extends<SceneObject>();
    type.property("count", &Sampler::count, "").property("ratio", &Sampler::ratio, "");
    type.property("flag", &Sampler::flag, "").property("curve", &Sampler::curve, "");
    type.property("place", &Sampler::place, "").property("area", &Sampler::area, "");
    type.property("day", &Sampler::day, "").property("level", &Sampler::level, "");
    // The attribute is called "friend", but the member cannot be, as that is a C++ keyword.
    type.property("words", &Sampler::words, "").property("friend", &Sampler::companion, "");
    type.property("home", &Sampler::home, "");
  }

  // The defaults of count and curve differ from zero and from the values in the scene, so a test
  // can tell a property that was set from one left alone.
  int count = 5;
  std::optional<double> ratio;
  bool flag = false;
  Ease curve = Ease::QuadIn;
  Point place;
  Rect area;
  Date day{};
  AnimatedValue level;
  std::vector<std::string> words;
  ObjectInfoPtr companion;
  LayerInfoPtr home;
};

TEST_F(SceneFiles, TextsBecomePropertiesByTheirDeclaredTypes) {
  classes.add<Sampler>();
  const auto scene = buildScene(R"(<layer name="l">
    <object name="good" class="test.Sampler" count="3.9" ratio="0.5x" flag="yes" curve="BackOut"
            place="1, 2" area="1,2,3,4" day="2026-02-28" level="7" words=" a , b" friend="odd" home="l"/>
    <object name="odd" class="test.Sampler" count="many" ratio=" " curve="Wobble" friend="nobody"/>
  </layer>)");

  const auto good = scene->objectAs<Sampler>("good");
  // Numbers are read leniently: 3.9 loses its fraction and 0.5x its tail.
  EXPECT_EQ(std::tie(good->count, good->ratio, good->flag, good->curve, good->place, good->area),
            std::tuple(3, 0.5, true, Ease::BackOut, Point{1, 2}, Rect{1, 2, 3, 4}));
  EXPECT_TRUE(good->day == std::chrono::February / 28 / 2026);
  EXPECT_EQ(good->level.get(), 7);
  EXPECT_THAT(good->words, ElementsAre("a", "b"));
  // "odd" stands after "good" in the file, so a reference must also work for an object declared
  // later.
  EXPECT_EQ(good->companion->name + good->home->name, "oddl");

  const auto odd = scene->objectAs<Sampler>("odd");
  // Unreadable values differ by type: a count of "many" becomes 0 instead of staying 5, a blank
  // optional stays empty, and an unknown curve leaves the default.
  EXPECT_EQ(std::tie(odd->count, odd->ratio, odd->curve, odd->companion),
            std::tuple(0, std::nullopt, Ease::QuadIn, nullptr));
}

TEST_F(SceneFiles, LayersHoldTilesAndObjectsButNotTemplates) {
  host.assets.addPicture("pack", "grass");
  host.assets.addPicture("pack", "car", {80, 40});
  const auto scene = buildScene(R"(
    <layer name="ground" y="100">
      <tiles tileWidth="10" tileHeight="20"> .. .g <tile letter="g" image="grass"/></tiles>
    </layer>
    <layer name="cars">
      <object name="car" image="car" x="100" y="100" anchor="center" scale="2" spawned="false">
        <object fill="#ff0000" x="40" width="5" height="5"/>
      </object>
    </layer>)");
  EXPECT_THAT(draw().names(), ElementsAre("grass"));
  // The g is in the second column and second row: x is 1 * 10, and y is 1 * 20 plus the layer's
  // 100.
  EXPECT_EQ(draw().find("grass").box, (Rect{10, 120, 10, 20}));

  scene->spawn(scene->info().object("car"));
  // Doubled, the picture measures 160 by 80, and centring it on (100, 100) puts its corner at (20,
  // 60). The inner rectangle starts 40 * 2 further right, at 100.
  EXPECT_EQ(draw().find("car").box, (Rect{20, 60, 160, 80}));
  EXPECT_EQ(draw().find("rect").box, (Rect{100, 60, 10, 10}));

  const auto unplaced = object("car");
  // Disposing the scene must also dispose the object it keeps under this name.
  scene->entity()->dispose();
  EXPECT_TRUE(unplaced->isDisposed());
}

TEST_F(SceneFiles, WhatCannotBeBuiltIsNamedAndTheRestStillIs) {
  buildScene(R"(<layer name="l">
    <object name="a" class="engine.Nothing"/>
    <object name="b" class="engine.Button" colour="red"/>
    <object name="c" image="nowhere"/></layer>
    <script><group name="go"><engine.Button/></group></script>)");
  // Each problem names its line in the scene text, and their order is left open.
  EXPECT_THAT(takeProblems(), testing::UnorderedElementsAre(
                                  R"(test.scene:2: there is no class "engine.Nothing")",
                                  R"(test.scene:3: engine.Button has no property "colour")",
                                  R"(test.scene:4: no loaded pack holds "nowhere")",
                                  "test.scene:5: engine.Button cannot stand here"));
  // An unknown attribute costs only itself: the button is still built.
  EXPECT_TRUE(object("b")->get<SceneObject>());
}

}  // namespace
}  // namespace engine
