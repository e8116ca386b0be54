/*
 * Sends text commands to the driver as an outside program would and checks the JSON answers, then
 * tries the driver's and the playthrough's own calls on small scenes. SetUp launches a trial scene
 * in which a press starts a one-second delay and then changes a property, which in turn sends the
 * message "later". Every command of a test goes to the same driver, so frames, presses and running
 * delays carry over from one to the next.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "desktop/PictureFile.h"
#include "drive/Protocol.h"
#include "playthrough/fixture/Playthrough.h"

namespace drive {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

// Later objects lie in front: the button spans 100 to 150 by 200 to 240 and so hides all of
// "covered". Neither "covered" nor the invisible object may ever send "never".
constexpr const char* scene = R"(
<scene background="#0000ff" lives="3" onPropertyChanged="later">
  <layer name="ui">
    <object name="covered" class="ez.Actor" fill="#00ff00" x="110" y="210" width="20" height="20"
            onPointerUp="never"/>
    <object name="button" class="ez.Actor" fill="#ff0000" x="100" y="200" width="50" height="40"
            onPointerUp="pressed"/>
    <object name="hidden" class="ez.Actor" fill="#ff0000" width="9" height="9" visible="false"
            onPointerUp="never"/>
  </layer>
  <script>
    <group name="pressed">
      <ez.Delay duration="1"/>
      <ez.property.SetProperty property="lives" value="2"/>
    </group>
    <group name="later"/>
  </script>
</scene>)";

struct DriverTest : playthrough::Playthrough {
  void SetUp() override {
    launch({.size = {2728, 1536}, .scene = dataFolder().write("trial.scene", scene)});
  }

  Json ask(const std::string& command) {
    std::istringstream in(command);
    std::ostringstream out;
    serve(driver(), in, out);
    // The parse takes exactly one JSON value, so a command that gave two answers or none would
    // throw here.
    return Json::parse(out.str());
  }
};

TEST_F(DriverTest, PlaysASceneInDesignPixels) {
  EXPECT_EQ(ask("step 2"), R"({"frame":2, "scenes":["trial"], "messages":[], "sounds":[]})"_json);
  EXPECT_EQ(ask("get lives")["value"], 3);
  EXPECT_TRUE(ask("get nothing").at("value").is_null());

  const Json objects = ask("tree")["objects"];
  ASSERT_EQ(objects.size(), 3);
  EXPECT_EQ(objects[0]["pressable"], false);
  EXPECT_EQ(objects[1], R"({"name":"button", "class":"ez.Actor", "x":100, "y":200, "rotation":0,
    "scaleX":1, "scaleY":1, "alpha":1, "state":"", "box":[100,200,50,40], "visible":true,
    "pressable":true})"_json);
  EXPECT_EQ(objects[2]["visible"], false);
  EXPECT_EQ(objects[2]["pressable"], false);

  // This point lies within both "covered" and "button", and only the button in front may react.
  ask("down 120 220");
  EXPECT_EQ(ask("up 120 220")["messages"], Json::array({"pressed"}));
  // Nine frames at ten a second make 0.9 seconds, short of the one-second delay. Three more pass
  // it, and the changed property sends "later".
  EXPECT_EQ(ask("step 9 10")["messages"], Json::array());
  EXPECT_EQ(ask("step 3 10")["messages"], Json::array({"later"}));
}

TEST_F(DriverTest, AShotShowsTheWholeStage) {
  const auto file = dataFolder().path() / "a shot.png";
  ask("step 1");
  ASSERT_FALSE(ask("shot " + file.string()).contains("error"));
  const desktop::Bitmap shot = desktop::PictureFile(file).decode(1);
  ASSERT_EQ(shot.width, 2728);
  // The shot has two pixels to a design pixel, and 170 design pixels show to the left of x = 0.
  // Design point 120, 220 inside the button is therefore at column 580, row 440.
  EXPECT_EQ(shot.row(440)[2 * (170 + 120)], 0xffff0000);
  EXPECT_EQ(shot.row(440)[1], 0xff0000ff);
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndDoesNothing) {
  for (const char* command : {"dance", " ", "step", "step -1", "step 1.5", "step 1 0", "step 1 2 3",
                              "down 1", "up x y", "get", "shot /no/such/folder/a.png", "\xff"}) {
    const Json answer = ask(command);
    EXPECT_TRUE(answer.contains("error")) << command;
    // A frame count still at 0 shows that commands such as "step 1.5" were refused whole, not
    // carried out in part. The last command is not valid UTF-8, yet its answer must still parse as
    // JSON.
    EXPECT_EQ(answer["frame"], 0) << command;
  }
}

// Four buttons, with over the middle of each: a faded picture, the empty corner of a circle's box,
// a picture in plain sight, and nothing.
TEST_F(DriverTest, FindsWhatTakesTheMiddleOfAButtonUnseen) {
  launch({.scene = dataFolder().write("covers.scene", R"(
<scene>
  <layer name="ui">
    <object name="a" class="ez.Actor" fill="#ff0000" x="0" width="100" height="100" onPointerUp="p"/>
    <object name="b" class="ez.Actor" fill="#ff0000" x="200" width="100" height="100" onPointerUp="p"/>
    <object name="c" class="ez.Actor" fill="#ff0000" x="400" width="100" height="100" onPointerUp="p"/>
    <object name="d" class="ez.Actor" fill="#ff0000" x="600" width="100" height="100" onPointerUp="p"/>
    <object name="faded" fill="#00ff00" x="40" y="40" width="20" height="20" alpha="0"/>
    <object name="ring" fill="#00ff00" shape="circle" x="140" y="40" width="120" height="120"/>
    <object name="dialog" fill="#00ff00" x="420" y="20" width="200" height="60"/>
  </layer>
  <script><group name="p"/></script>
</scene>)")});
  driver().step();
  // The middle of "b" is 250, 50. The ring's centre is 200, 100 with radius 60, and the distance
  // is about 71, so the point is in the ring's box but outside the circle. "c" is not listed
  // because its cover can be seen, and the dialog ends at 620, short of the middle of "d" at 650.
  EXPECT_THAT(driver().unseenCovers(), testing::ElementsAre(HasSubstr(R"("a" lies under "faded")"),
                                                            HasSubstr(R"("b" lies under "ring")")));

  // A press goes where a child presses, and says where it went instead.
  EXPECT_FALSE(driver().find("c")->pressable);
  EXPECT_TRUE(driver().find("a")->pressable);
  EXPECT_THAT([&] { driver().tap("a"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr(R"(reached "faded")")));
}

TEST_F(DriverTest, APlaythroughWaitsAndTapsAndGivesUpInTime) {
  tap("button");
  stepUntilMessage("later");
  // The property already has its new value, so "later" does not come again and the wait has to end
  // at its limit.
  EXPECT_THROW(stepUntilMessage("later", 2), std::runtime_error);
  EXPECT_THROW(tap("covered", 2), std::runtime_error);
}

}  // namespace
}  // namespace drive
