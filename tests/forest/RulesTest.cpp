// The forest's rules in a bare scene, for what the shipped one never does.
#include <set>

#include "ez/fixture/StoryTest.h"
#include "tumblewick/Main.h"
#include "tumblewick/Shell.h"
#include "tumblewick/viraruDoz/ForestObstacleButton.h"
#include "tumblewick/viraruDoz/Module.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes out the class paths: "@X" is an action of the forest, and "%X" one of its objects.
std::string expanded(std::string_view xml) {
  std::string text;
  // "@" gets both prefixes and "%" only the first, and the mark itself is dropped:
  // "<@ShowButtons/>" becomes "<tumblewick.viraruDoz.actions.ShowButtons/>". Scene text can
  // therefore use neither letter for anything else.
  for (const char letter : xml) {
    if (letter == '@' || letter == '%') text += "tumblewick.viraruDoz.";
    if (letter == '@') text += "actions.";
    if (letter != '@' && letter != '%') text += letter;
  }
  return text;
}

// Builds a small forest scene for each test. A test calls `play`, reads the manager and the bar
// through their static instances, and may call `shutDown` to play another round.
class ForestRules : public ez::StoryTest {
 protected:
  ForestRules() {
    tumblewick::registerClasses(classes);
    gameModule().registerClasses(classes);
  }
  // A test that shuts down its own rounds comes through here as well, so `shutDown` has to bear a
  // second run in a row.
  ~ForestRules() override { shutDown(); }

  void enter(const std::string& scene) override {
    root()->emplace<Main>(std::vector{gameModule()}, scene, ez::Texts{"base"});
  }

  void shutDown() {
    root()->dispose();
    gameModule().reset();
    resetStatics();
    quit();
  }

  /// `settings` are attributes of the manager.
  void play(const std::string& settings, const std::string& groups = {}) {
    // "top" has no class on purpose: it does as the finish line's top, and the faulty scenes name
    // it where an obstacle or a vehicle is due.
    std::string xml = R"(<layer name="bg"/><layer name="game"/><layer name="fg"/><layer name="ui">
      <object name="bar" class="%ObstaclesButtonManager" x="512" width="100" buttonsInfo="b1,b2,b3,b4"/>
      <object name="car" class="%ForestWheelo" spawned="false" x="-300" width="200"
              onStartMoving="moves" onBrake="brakes"/>
      <object name="line" class="%ForestFinishLine" spawned="false" y="1" width="200" finishTopInfo="top"/>
      <object name="top" spawned="false"/>
      <object class="%ViraruDozManager" rolloInfo="car" finishLineInfo="line" )" +
                      settings + "/>";
    for (const std::string n : {"1", "2", "3", "4"}) {
      // Closes the name that the caller leaves open: for "1" the obstacle reads name="o1"
      // spawned="false" obstacleNo="1".
      const std::string rest = n + R"(" spawned="false" obstacleNo=")" + n + '"';
      xml += R"(<object class="%ForestObstacle" width="240" name="o)" + rest + "/>";
      xml += R"(<object class="%ForestObstacleButton" width="80" name="b)" + rest + "/>";
    }
    // Everything is expanded together, so `settings` and `groups` may use the short class paths
    // too.
    addScene("game", expanded(xml + "</layer><script>" + groups + "</script>"), "game_ViraruDoz");
    launch("game");
  }

  static ViraruDozManager& game() { return *ViraruDozManager::instance; }
  static ObstaclesButtonManager& bar() { return *ObstaclesButtonManager::instance; }

  // Reads one value from each button in the order of the bar's children, and skips children that
  // are no buttons.
  template <typename Read>
  static auto ofButtons(Read read) {
    std::vector<double> values;
    for (const auto& child : bar().entity()->children()) {
      if (const auto button = child->get<ForestObstacleButton>()) values.push_back(read(*button));
    }
    return values;
  }
  static auto numbers() {
    return ofButtons([](const auto& button) { return button.obstacleNo; });
  }
  static auto places() {
    return ofButtons([](const auto& button) { return button.get_sprite()->x.get(); });
  }

  const std::string easy = R"(minkaInfo="car" obstaclesEasy="o1,o3,o4")";
};

TEST_F(ForestRules, TheAnswerRowNeverBeginsWithTheFirstAnswer) {
  std::set<std::vector<int>> courses;
  // The course is drawn at random, so one round proves little. Odd rounds play for Orvane, whose
  // course has two obstacles instead of three.
  for (int round = 0; round < 60; ++round) {
    const bool isForOrvane = round % 2 == 1;
    play(easy + (isForOrvane ? R"( isForOrvane="true")" : ""));
    EXPECT_EQ(ViraruDozManager::difficulty, DifficultyLevel::Easy) << "no level means Easy";
    const auto course = game().get_obstaclesSequence().obstacles;
    EXPECT_EQ(course.size(), isForOrvane ? 2 : 3);
    courses.insert(course);

    // Hiding the bar is enough to have the answers laid out, here within 0.6 seconds.
    bar().set_visible(false);
    wait(0.6);
    // All three easy obstacles are offered, even when the course has only two. It is an ASSERT
    // because `front` below needs a row that is not empty.
    ASSERT_THAT(numbers(), testing::UnorderedElementsAre(1, 3, 4));
    EXPECT_NE(numbers().front(), course.front());
    EXPECT_THAT(places(), ElementsAre(-150, -50, 50));
    shutDown();
  }
  // If no obstacle repeats, there are six courses of three and six of two, so more than 8 takes
  // several of both lengths.
  EXPECT_GT(courses.size(), 8);
}

TEST_F(ForestRules, CardsLineUpAndGiveWayToTheAnswersAfterTheLastRemoval) {
  play(easy, R"(<group name="clear"><@RemoveDisplayedButton/></group>)");
  for (const int number : {4, 1}) {
    bar().addTile(number);
    wait(1);
  }
  // The cards end one button's width of 80 apart. The tolerance allows for a movement that has not
  // quite come to rest.
  EXPECT_THAT(places(), ElementsAre(DoubleNear(-80, 1), DoubleNear(0, 1)));

  run("clear");  // Three removals, of two cards.
  wait(1.2);
  EXPECT_TRUE(bar().get_visible());
  // The bar must still be seen 1.2 seconds after the removal starts and be hidden by 1.5 seconds,
  // when the three answers stand in it.
  wait(0.3);
  EXPECT_FALSE(bar().get_visible());
  EXPECT_EQ(numbers().size(), 3);

  // The scene has buttons 1 to 4 only. An unknown number is reported as a problem and does not
  // throw.
  bar().addTile(9);
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no button for obstacle 9")));
}

TEST_F(ForestRules, AVehicleTellsOfStartingAndStoppingButNotOfTurning) {
  play(easy, R"(<group name="moves"><test.Note text="moves"/></group>
                <group name="brakes"><test.Note text="brakes"/></group>)");
  auto& speed = game().get_rollo()->speed;
  // The first value starts the car. The second jumps from -400 to 400 without a stop at 0, so it
  // must add no note; only the slowing to 0 tells of braking.
  speed.set(-400);
  speed.set(400);
  speed.animateTo(0, 0.5);
  wait(1);
  EXPECT_THAT(takeNotes(), ElementsAre("moves car", "brakes car"));
}

TEST_F(ForestRules, AfterItsSceneTheGameAnswersButDoesNothing) {
  // This scene has no manager of its own, so each action in "try" meets the game of the scene that
  // was left.
  addScene("after", expanded(R"(<script><group name="try">
    <@ChangeScrollSpeed speed="7"/><@MoveToRacingPhase/><@ShowButtons/><@RemoveDisplayedButton/>
    <@TriggerViraruDozEvent/><@ShowObstacleObject><test.Note text="shown"/></@ShowObstacleObject>
    <@IfIsSequencePerfect isPerfect="false"><test.Note text="spoiled"/></@IfIsSequencePerfect>
    <@IfNbObstaclesLeftIs nbObstaclesLeft="3"><test.Note text="three"/></@IfNbObstaclesLeftIs>
    <@IfViraruDozDifficultyIs diffLevel="Hard"><test.Note text="hard"/></@IfViraruDozDifficultyIs>
  </group></script>)"));
  play(easy, R"(<group name="wrong"><@TriggerViraruDozEvent event="OnWrongfullSelection"/></group>
                <group name="leave"><ez.scene.ChangeScene scene="after"/></group>)");
  run("wrong");
  EXPECT_TRUE(game().get_isPerfectSequence()) << "a pick counts only while Rollo drives";
  // From this phase on a wrong pick counts, which is why "spoiled" is noted after the scene has
  // gone.
  game().moveToCreationPhase();
  run("wrong");
  run("leave");
  wait(0.5);

  run("try");
  wait(1);
  // The conditions still answer from the old state, with three obstacles left and the level not
  // Hard. "shown" is missing because the obstacle action no longer runs its contents.
  EXPECT_THAT(takeNotes(), ElementsAre("spoiled", "three"));
  EXPECT_NE(game().get_scrollManager()->speed.get(), 7);
}

TEST_F(ForestRules, AFaultySceneSaysWhatItLacksAndDoesNotPlay) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"(minkaInfo="car" obstaclesEasy="o1,top")", "a ForestObstacle named \"top\""},
      {R"(minkaInfo="top")", "\"top\" is not of the class"},
      {easy + R"( fgInfos="tree")", "unknown object \"tree\""}};
  for (const auto& [settings, error] : cases) {
    play(settings);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(error)));
    // The start signal and the racing phase still reach a manager whose setup failed, and must
    // raise no second problem.
    game().gameEventSignal.emit(GameEvent::Start);
    game().moveToRacingPhase();
    wait(2);
    EXPECT_THAT(takeProblems(), IsEmpty());
    shutDown();
  }
}

}  // namespace
}  // namespace tumblewick::viraruDoz
