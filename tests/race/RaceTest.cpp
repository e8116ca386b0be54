/*
 * Writes the XML of a small race scene with string helpers, starts the game on it and steps it
 * frame by frame. The helpers return pieces of markup, which build() joins into layers before it
 * fills the property bag, sets the road and launches. The names that messageReached() gives gather
 * in `messages`, where the waiting methods and the tests look for them. The race, the controller
 * and the last road are reached through statics, so one race has to be shut down before the next
 * is built.
 */
#include "race/RaceTest.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneScript.h"
#include "tumblewick/Controller.h"
#include "tumblewick/Main.h"
#include "tumblewick/Shell.h"
#include "tumblewick/ziruraDada/Module.h"

namespace tumblewick::ziruraDada {
namespace {

// A minute at sixty frames a second, so 3600 steps.
constexpr int patienceFrames = 60 * 60;

// Gives each property its own name as value, so that {"onBreak"} becomes ` onBreak="onBreak"` and
// the message that arrives tells which property sent it. The leading space lets the result follow
// another attribute directly.
std::string namedLikeThemselves(const Texts& properties) {
  std::string xml;
  for (const auto& name : properties) xml.append(" " + name).append("=\"" + name + "\"");
  return xml;
}

// Leaves the start tag open: `rest` has to bring the remaining attributes, the closing bracket and
// any children, and only the end tag is added here.
std::string box(const std::string& name, const std::string& type, int width, int height,
                const std::string& rest) {
  return "<object name=\"" + name + "\" class=\"tumblewick." + type + "\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" " + rest +
         "</object>";
}

std::string tile(const std::string& name, int width, int height, const char* type = "Regular") {
  return box(name, "ziruraDada.Bg", width, height,
             R"(spawned="false" specialType=")" + std::string(type) + "\">");
}

std::string vehicle(const std::string& name, int height) {
  return box(name, "ziruraDada.Car", 125, height,
             R"(spawned="false" wheelo=")" + name + "\"" +
                 namedLikeThemselves({"onInputFailure", "onBreak", "onPauseRoues"}) +
                 R"(><state name="roll" movie="movies" symbol="clip"/>)");
}

std::string layer(const std::string& name, const std::string& objects) {
  return "<layer name=\"" + name + "\">" + objects + "</layer>";
}

// The names have to agree with those in manager(), and "banner" with the object that build() puts
// in the layer finishLineTop. The heights differ on purpose, 256 for a straight and 832 for a
// turn, so positions along the road depend on which tiles were laid.
std::string scenery() {
  return layer("grass", tile("grass", 1364, 768)) +
         layer("props", tile("WRIII_G1_BGdecoHouse_11", 390, 250)) +
         layer("road", tile(straight, 600, 256) + tile(left, 600, 832, "LeftTurn") +
                           tile(right, 600, 832, "RightTurn") + tile(hole, 600, 640, "Hole") +
                           tile(narrow, 600, 704, "NarrowPath") +
                           box(finish, "ziruraDada.FinishLine", 600, 768,
                               R"(spawned="false" finishLineTopRef="banner">)")) +
         layer("trees", tile("trees", 280, 768));
}

// `properties` goes into the start tag as it stands, so it has to be attribute text such as
// nbObstacles="3".
std::string manager(const std::string& properties) {
  return R"(<object name="manager" class="tumblewick.ziruraDada.ZiruraDadaManager"
      guiManagerRef="gui" badgeInfo="gauge" minkaInfo="Minka" tumboInfo="Tumbo" roloInfo="Rolo"
      bgNames="grass" treesNames="trees" propsNames="WRIII_G1_BGdecoHouse_11" )" +
         properties +
         namedLikeThemselves({"onLeftTurnObstacleReached", "onRightTurnObstacleReached",
                              "onHoleObstacleReached", "onNarrowPathObstacleReached",
                              "onPressedRightInput", "onCloseCall", "onLastObstaclePassed",
                              "onFailedToReact", "onFailedToManyTimes", "onUnlockBadge",
                              "onFailToUnlockBadge"}) +
         "/>";
}

std::string dashboard() {
  std::string xml = R"(
    <object name="gui" class="tumblewick.ziruraDada.RNRaceGUIManager" UIMinkaImage="portrait"
            UITumboImage="portrait" UIRoloImage="portrait"/>
    <object name="portrait" spawned="false"/>
    <object name="gauge" class="tumblewick.GameObject" movie="movies" symbol="clip"/>
    <object name="WRIII_BTN_help"/><object name="WRIII_BTN_quit"/>
    <object name="double" class="ez.Actor">
      <state name="other"/><state name="roll" movie="movies" symbol="clip"/>
    </object>)";
  // Disabling an indicator runs the script's group "life", whose note lets a test see which life
  // went.
  for (const std::string n : {"1", "2", "3"}) {
    xml += box("WRIII_lives_green_" + n, "ziruraDada.LifeIndicator", 1, 1, R"(onDisable="life">)");
  }
  for (const std::string direction : {"Up", "Down", "Left", "Right"}) {
    xml += box(direction, "GUIArrow", 1, 1, "arrowDirection=\"" + direction + "\">");
  }
  return xml;
}

// The first group bears the name that vehicle() gives to onInputFailure, and that is how a miss
// comes to disable the vehicle.
constexpr const char* script = R"(
  <group name="onInputFailure">
    <tumblewick.ziruraDada.actions.EnableDisableCar doEnable="false"/>
  </group>
  <group name="life"><test.Note text="lost"/></group>)";

}  // namespace

RaceTest::RaceTest() {
  registerClasses(classes);
  gameModule().registerClasses(classes);
}

// Also runs from the destructor, where a test may have built nothing, hence the check. The
// listener goes first, so that nothing is recorded while the scene is torn down.
void RaceTest::shutDown() {
  if (_listening) _listening->dispose();
  root()->dispose();
  gameModule().reset();
  resetStatics();
  quit();
  messages.clear();
}

void RaceTest::build(const Setup& setup) {
  if (_listening) shutDown();
  // Connected before the launch, so that no message can slip by.
  _listening = engine::SceneScript::messageReached().connect(
      [this](const std::string& name) { messages.push_back(name); });

  addScene("race",
           scenery() + layer("rules", manager(setup.properties)) +
               layer("cars", vehicle("Minka", 163) + vehicle("Tumbo", 173) + vehicle("Rolo", 163)) +
               layer("finishLineTop", R"(<object name="banner" spawned="false"/>)") +
               layer("dashboard", dashboard()) + "<script>" + script + setup.groups + "</script>",
           std::string(infoOf(Games::ZiruraDada).pack));

  // The bag has to be filled before launch(), as the race takes its level, vehicle and kind of
  // road from it when it starts.
  const auto bag = root()->getOrAdd<engine::PropertyBag>();
  bag->set("RNRace_difficulty", setup.level);
  bag->set("RNRace_wheelo", setup.wheelo);
  // A chosen road counts only if the race reuses the last one, so obstacles force this to false.
  // Without them the test's own value gets through, even one of the wrong type.
  bag->set("RNRace_useNewTrack", setup.obstacles.empty() ? setup.useNewTrack : false);
  if (!setup.obstacles.empty()) {
    // A single hole gives three straights, the hole, four straights and the finish, nine tiles in
    // all.
    TileNames road(3, straight);
    for (const auto& obstacle : setup.obstacles) {
      road.insert(road.end(), {obstacle, straight, straight, straight, straight});
    }
    road.push_back(finish);
    RaceScriptManager::lastSequence = road;
  }
  launch("race");
  // Whatever the start itself sent is dropped, so tests count from a standing race.
  messages.clear();
}

void RaceTest::enter(const std::string& scene) {
  root()->emplace<Main>(std::vector{gameModule()}, scene, Texts{"base"});
}

// Emits the controller's signal directly, without a keyboard event, so a race has to be built
// first.
void RaceTest::pressArrow(ArrowInput arrow) {
  Controller::instance->get_keyDownSignal().emit(arrow);
}

void RaceTest::stepUntil(const std::function<bool()>& condition) {
  // The condition is tested before each step: one that already holds costs no frame, and one that
  // never does ends in an exception instead of a hang.
  for (int frame = 0; !condition(); ++frame) {
    if (frame == patienceFrames) throw std::runtime_error("waited a minute in vain");
    step();
  }
}

// Waits for a new occurrence. A message sent before the call, for instance from within
// pressArrow(), is part of `before` and does not end the wait.
void RaceTest::stepUntilMessage(const std::string& name) {
  SCOPED_TRACE(name);
  const auto before = std::ranges::count(messages, name);
  stepUntil([&] { return std::ranges::count(messages, name) > before; });
}

std::vector<std::shared_ptr<Bg>> RaceTest::tiles(std::string_view layer, std::string_view name) {
  std::vector<std::shared_ptr<Bg>> found;
  const auto children = topSprite()->layer(layer)->children();
  for (const auto& child : children) {
    const auto one = child->get<Bg>();
    // Putting each tile in front reverses the order of the children, which is what makes the
    // lowest come first.
    if (name.empty() || one->info->name == name) found.insert(found.begin(), one);
  }
  return found;
}

}  // namespace tumblewick::ziruraDada
