/*
 * Checks the way from the title through the menu to a game's first scene while asset packs are
 * loading, and what is left when an application ends. Packs listed as held stay unfinished until
 * finishNext() lets one more asset through, so a test can stop halfway and look at the progress
 * value, the bars and the movie. Other packs finish within a few frames, which is why a step()
 * comes before the final checks.
 */
#include "app/Application.h"
#include "engine/display/MovieSprite.h"
#include "shell/ShellTest.h"
#include "tumblewick/Helpers.h"
#include "tumblewick/TimerCreator.h"

namespace tumblewick {
namespace {

using engine::BagValue;

class Loading : public ShellTest {
 protected:
  Loading() {
    // The width matters: half progress has to show 100 of these 200 pixels.
    host.assets.addPicture("base", "bar", {200, 20});
    host.assets.addPicture("common", "button");
    addScene("loadMenuScene", R"(
      <layer name="main">
        <object name="bar" class="tumblewick.MenuLoadingBar" image="bar" onCompleteLoading="go"/>
      </layer>
      <script>
        <group name="begin">
          <tumblewick.actions.global.ConvertKitVarsToGlobalProp/>
          <tumblewick.actions.global.SetGlobalProperties/>
          <tumblewick.actions.global.InitMenuLoadingBar target="bar"/>
        </group>
        <group name="go"><tumblewick.actions.MenuBarSceneChanger disposeUnusedAssets="false"/></group>
      </script>)");
    addScene("MenuScene", R"(<script>
        <group name="load"><tumblewick.actions.GameLoader game="ViraruDoz" onError="failed"/></group>
        <group name="loadAirport"><tumblewick.actions.GameLoader game="VidadavUdirad"/></group>
        <group name="wait"><ez.scene.ChangeScene scene="loader"/></group>
        <group name="failed"><test.Note text="failed"/></group>
      </script>)",
             "menu");
    addScene("loader", R"(
      <layer name="main">
        <object name="movie" class="tumblewick.AnimLoader" movie="movies" symbol="clip"
                onComplete="go"/>
        <object name="bar" class="tumblewick.GameLoadingBar" width="300" height="10"
                scenePropertyToFollow="loadingStatus"/>
      </layer>
      <script><group name="go"><tumblewick.actions.ChangeSceneToGameScene/></group></script>)");

    // The forest's scene file lies elsewhere, so that each of these is half of its pack.
    addScene("forestSplash", "");
    // Adds the game's pack to those that the scene needs, so the scene can open only after both
    // are there.
    config["scenes"]["forestSplash"].push_back(forestPack);
    host.assets.addPicture(forestPack, "tree");
    host.assets.addPicture(forestPack, "log");
    host.assets.addPicture("game_VidadavUdirad", "runway");
  }

  // The bar shows progress by cutting its sprite, so this rectangle is the visible part. An empty
  // rectangle means that nothing shows yet, while no value means that the sprite is not cut at
  // all.
  std::optional<engine::Rect> shownOfBar() { return find("bar")->get<engine::Sprite>()->scissor; }

  // Members are initialised before the constructor's body runs, so the body can already use this.
  const std::string forestPack = "game_ViraruDoz";
};

TEST_F(Loading, TheTitleFillsItsBarAndLeadsToTheMenu) {
  host.assets.held = {"common", "menu"};
  launch("loadMenuScene");
  step(5);
  EXPECT_EQ(shownOfBar(), engine::Rect());

  host.assets.finishNext("common");
  // One of the two assets awaited is there, which makes 50 percent.
  EXPECT_EQ(sceneValue("loadingStatus"), BagValue(50.0));
  EXPECT_EQ(shownOfBar(), (engine::Rect{0, 0, 100, 20}));
  EXPECT_EQ(controller().get_activeGame(), nullptr);

  host.assets.held.clear();
  step(5);
  EXPECT_EQ(sceneStack(), Texts{"MenuScene"});
  // The host named no game here, so the race is the default.
  EXPECT_EQ(controller().get_activeGame()->game, Games::ZiruraDada);
  EXPECT_EQ(sceneValue("RNRace_useNewTrack"), BagValue(true));
  EXPECT_EQ(sceneValue("FRun_hasPlayedHard"), BagValue(false));
}

TEST_F(Loading, TheHostChoosesTheFirstGameButNotTheNextScene) {
  const std::map<std::string, std::optional<Games>> games{{"EG97NUfF9Y", Games::ZiruraDada},
                                                          {"sO1Lvcxyi7", Games::ViraruDoz},
                                                          {"YCMCTHmgJg", Games::VidadavUdirad},
                                                          {"unknown", std::nullopt}};
  for (const auto& [id, game] : games) {
    host.page.results["getKitVars"] = {{"game", id}, {"age", 4}};
    launch("loadMenuScene");
    step(10);
    // Has to hold before the next line, which reads the active game through a pointer that is null
    // until the menu is reached.
    ASSERT_EQ(sceneStack(), Texts{"MenuScene"});
    // An unknown id still leads to the menu with an active entry, but one without a game.
    EXPECT_EQ(controller().get_activeGame()->game, game) << id;
    EXPECT_EQ(sceneValue("age"), BagValue(4.0));
    shutDown();
  }
}

TEST_F(Loading, TheMovieWaitsForTheGamesPackAndThenOpensItsFirstScene) {
  host.assets.held = {forestPack};
  launch("MenuScene");
  run("load");
  run("wait");
  host.assets.finishNext(forestPack);
  // Six seconds with only one of two pictures loaded: the movie has to hold at frame 41 instead of
  // running on, and the bar shows half of its 300 pixels.
  wait(6);

  const auto movie = engine::MovieSprite::firstIn(find("movie"));
  EXPECT_TRUE(movie->paused);
  EXPECT_EQ(Helpers::currentFrame(*movie), 41);
  EXPECT_EQ(sceneValue("loadingStatus"), BagValue(50.0));
  EXPECT_EQ(shownOfBar(), (engine::Rect{0, 0, 150, 10}));

  host.assets.finishNext(forestPack);
  // Checked without a step in between, so the arrival of the last picture itself has to move the
  // movie on.
  EXPECT_EQ(Helpers::currentFrame(*movie), 100);
  step(5);
  EXPECT_EQ(sceneStack(), Texts{"forestSplash"});
  EXPECT_EQ(host.page.screenViews, Texts{forestPack});
}

TEST_F(Loading, AFailedLoadTellsTheScript) {
  host.assets.failing = {forestPack};
  launch("MenuScene");
  run("load");
  step(5);
  EXPECT_EQ(takeNotes(), Texts{"failed"});
  EXPECT_FALSE(controller().get_activeGame()->loaded);
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr(forestPack)));
}

TEST_F(Loading, AnEarlierLoadGivesWayToThatOfTheGameChosenSince) {
  host.assets.held = {forestPack};
  launch("MenuScene");
  // The airport's load is still open when the forest's begins in the same frame. Its pack must not
  // stay loaded, and its progress must not appear in the forest's, which is held at 0.
  run("loadAirport");
  run("load");
  step(5);
  EXPECT_FALSE(controller().get_activeGame()->loaded);
  EXPECT_EQ(controller().get_activeGame()->progress, 0);
  EXPECT_FALSE(assets().isLoaded("game_VidadavUdirad"));
}

TEST_F(Loading, AnApplicationLeavesNothingBehindForTheNext) {
  addScene("MenuScene", "", "menu");
  // A copy, because quit() ends the system that the configuration is read from.
  const engine::ProjectConfig project = system().config();
  quit();

  for (int round = 0; round < 2; ++round) {
    // Weak pointers do not keep their objects alive, so they show after the block whether
    // something else, such as a static, still does.
    std::weak_ptr<Controller> controller;
    std::weak_ptr<Timer> timer;
    {
      app::Application application(host.services(), project);
      for (int frame = 0; frame < 20; ++frame) application.system().update(frameSeconds);
      // Makes sure that the application got far enough to choose a game; otherwise there would be
      // little to leave behind.
      ASSERT_NE(Controller::instance->get_activeGame(), nullptr);
      controller = Controller::instance;
      timer = TimerCreator::createTimer(application.system().root(), "left running", 10);
    }
    EXPECT_TRUE(controller.expired());
    EXPECT_TRUE(timer.expired());
  }
}

}  // namespace
}  // namespace tumblewick
