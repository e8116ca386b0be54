/*
 * Checks how property values are read from text, compared with each other, and looked up through
 * the bags of an object, its scene and the application. The first two tests are tables that call
 * the conversion and the comparison directly, without a scene. The other two launch a scene,
 * change bags through actions or by hand, and judge by the notes that the groups leave and by the
 * values then held.
 */
#include "ez/EzApp.h"
#include "ez/EzScene.h"
#include "ez/fixture/StoryTest.h"
#include "ez/property/Comparison.h"
#include "ez/property/PropertyAction.h"

namespace ez {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using Properties = StoryTest;

// A number is read from the front of the text as far as it makes sense: " 12px" gives 12, "-.5e1x"
// gives -0.5 * 10 = -5, and "0x10" stops at the x and gives 0. Text with no number in front gives
// 0. For a boolean only the exact spellings count, so "False" is true.
TEST(Convert, ReadsEditorTextForgivingly) {
  using enum PropertyType;
  const std::tuple<PropertyType, const char*, BagValue> cases[] = {
      {Number, " 12px", 12.0}, {Number, "-.5e1x", -5.0}, {Number, "0x10", 0.0},
      {Number, "nan", 0.0},    {Number, "", 0.0},        {Boolean, "false", false},
      {Boolean, "0", false},   {Boolean, "False", true}, {String, " 1", " 1"s}};
  for (const auto& [type, text, expected] : cases) {
    EXPECT_EQ(PropertyAction::convert(type, text), expected) << text;
  }
}

// Two texts compare as texts, so "10" comes before "9"; if either side is a number, both count as
// numbers. Unlike convert, this needs the whole text to be a number: "12px" is not 12, but "0x10"
// is 16.
TEST(Comparison, MixesKindsAsNumbersAndOrdersTextsAsTexts) {
  using enum IfOperator;
  // A value that was never set. It equals false and empty text, yet has no order against "Hard":
  // neither LessThan nor GreaterThanOrEquals holds.
  const BagValue missing;
  // The last row fixes the order of texts by UTF-16 units: the car's first surrogate, D83D, is
  // below FF21, although its code point and its UTF-8 bytes are above.
  const std::tuple<BagValue, IfOperator, BagValue, bool> cases[] = {
      {missing, Equals, false, true},
      {missing, Equals, ""s, true},
      {missing, Equals, "Easy"s, false},
      {missing, NotEquals, "Easy"s, true},
      {missing, LessThan, "Hard"s, false},
      {missing, GreaterThanOrEquals, "Hard"s, false},
      {true, Equals, 1.0, true},
      {" 1 "s, Equals, 1.0, true},
      {"0x10"s, Equals, 16.0, true},
      {"12px"s, Equals, 12.0, false},
      {"1"s, Equals, "1.0"s, false},
      {"easy"s, Equals, "Easy"s, false},
      {"10"s, LessThan, "9"s, true},
      {10.0, GreaterThan, "9"s, true},
      {"\U0001F697"s, LessThan, "\uFF21"s, true}};
  for (const auto& [left, comparison, right, expected] : cases) {
    EXPECT_EQ(holds(comparison, compareValues(left, right)), expected)
        << toText(left) << ' ' << nameOf(comparison) << ' ' << toText(right);
  }
}

// "size" is 1 in the global bag, 2 in the scene's, which is where it goes without a location, and
// 3 on the box. The box therefore finds 3 and stays silent, while "bare" has none of its own and
// finds the scene's 2.
TEST_F(Properties, TheNearestBagWithAValueAnswers) {
  addScene("play", R"(<layer name="l"><object name="box"/><object name="bare"/></layer><script>
    <group name="begin"><ez.Parallel>
      <ez.property.SetProperty property="size" value="1" location="Global"/>
      <ez.property.SetProperty property="size" value="2"/>
      <ez.property.SetProperty property="size" value="3" location="Target" target="box"/>
      <ez.property.SetProperty property="alpha" value="0.5" location="Target" target="box"/>
    </ez.Parallel></group>
    <group name="ask">
      <ez.property.IfProperty property="size" value="2"><test.Note text="two"/></ez.property.IfProperty>
    </group></script>)");
  launch("play");
  run("ask", "box");
  run("ask", "bare");
  EXPECT_THAT(takeNotes(), ElementsAre("two bare"));
  EXPECT_EQ(globalBag(root())->get("size"), BagValue(1.0));
  // Setting "alpha" on a target reaches the sprite's own field, not just a bag entry.
  EXPECT_EQ(find("box")->get<Sprite>()->alpha.get(), 0.5);
}

// An attribute that holds no number, like mood, leaves its property absent instead of 0.
TEST_F(Properties, ASceneHearsOfEachRealChangeInItsBagOrTheGlobalOne) {
  addScene("play", R"(<scene onPropertyChanged="changed" speed="12px" mood="fast"><script>
    <group name="changed"><test.Note text="changed"/></group></script></scene>)");
  launch("play");
  EXPECT_EQ(sceneValue("speed"), BagValue(12.0));
  EXPECT_TRUE(isAbsent(sceneValue("mood")));

  globalBag(root())->set("level", "Easy"s);
  globalBag(root())->set("level", "Easy"s);
  sceneBag(topSprite()->entity())->set("speed", 13.0);
  // Two notes for three calls: the repeated "Easy" changes nothing and is not reported, and
  // neither were the attributes read at launch.
  EXPECT_THAT(takeNotes(), ElementsAre("changed", "changed"));
}

}  // namespace
}  // namespace ez
