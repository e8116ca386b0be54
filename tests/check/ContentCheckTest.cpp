/*
 * Splices one line of XML at a time into a small title scene and compares the faults that
 * checkContent reports with the expected text. The scene, a movie library and a few pictures and
 * sounds are registered as fake assets, whose records become the project configuration. The
 * checker reads the texts back through a callback over the same map, so no real files are
 * involved. A good line must give no faults, and a bad one exactly one.
 */
#include <gmock/gmock.h>

#include "app/Application.h"
#include "check/ContentCheck.h"
#include "support/FakeHost.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The faults of a title scene that has `line` as the second line of its file.
std::vector<std::string> faultsOf(const std::string& line) {
  const std::map<std::string, std::string> texts = {
      {"loadMenuScene.scene", R"(<scene><layer name="ui"><object name="logo" image="logo"/></layer>
          )" + line + "</scene>"},
      {"movies/library.json", R"({"frameRate": 10, "symbols": {"quiet": {"frames": 1},
          "noisy": {"frames": 1, "sounds": [{"name": "bang", "at": 0}]}}})"}};
  support::FakeAssets assets;
  for (const auto& [file, text] : texts) assets.addFile("bootstrap", file, text);
  assets.addPicture("bootstrap", "logo");
  assets.addSound("bootstrap", "click");
  // This picture is in the menu pack, not in the scene's own bootstrap pack. A scene that names it
  // must therefore get the fault "there is no picture", although the project does hold a picture
  // of that name.
  assets.addPicture("menu", "later");

  const support::Json config = {{"width", 1024}, {"height", 768}, {"assets", assets.records()}};
  // The map's at() throws for an unlisted name, so a request for the text of any file but these
  // two ends the test with an exception.
  return check::checkContent(engine::ProjectConfig::parse(config.dump()), app::classes(),
                             [&](const auto&, const std::string& file) { return texts.at(file); });
}

// The group is named "go" because the object lines refer to it with onPointerUp="go". Joining two
// of these results gives the duplicate group that one case expects to be refused.
std::string action(const std::string& element) {
  return R"(<script><group name="go">)" + element + "</group></script>";
}

std::string object(const std::string& attributes) {
  return R"(<layer name="more"><object )" + attributes + "/></layer>";
}

TEST(ContentCheck, PassesASoundScene) {
  EXPECT_THAT(
      faultsOf(object(R"(class="ez.Actor" movie="movies" symbol="quiet" onPointerUp="go")") +
               action(R"(<ez.display.AlphaTo target="logo" ease="BackOut" to="0.5"/>
                         <tumblewick.actions.global.PlayRandomSound listeSon="click, **SILENCE**"/>)")),
      IsEmpty());
}

TEST(ContentCheck, NamesTheFileTheLineAndTheThing) {
  const std::pair<std::string, std::string> cases[] = {
      {action("<ez.Dealy/>"), R"(there is no class "ez.Dealy")"},
      {action(R"(<ez.Delay duraton="1"/>)"), R"(ez.Delay has no property "duraton")"},
      {action(R"(<ez.Delay duration="1s"/>)"), R"("1s" does not fit duration)"},
      {action(R"(<ez.display.AlphaTo ease="Wobble"/>)"), R"("Wobble" does not fit ease)"},
      {action(R"(<ez.Dispose target="lego"/>)"), R"(the scene has no object "lego")"},
      {action(R"(<ez.RunAction name="stop"/>)"), R"(the script has no group "stop")"},
      {action(R"(<ez.scene.PushScene scene="moon"/>)"), R"(there is no scene "moon")"},
      {action(R"(<ez.movie.ChangeState target="logo" state="up"/>)"), R"("logo" has no state)"},
      {action(R"(<tumblewick.actions.global.PlaySoundType sound="clack"/>)"),
       R"(there is no sound "clack")"},
      {action("<ez.Delay><ez.Debug/></ez.Delay>"), "ez.Delay takes no sub-actions"},
      {action("<ez.Actor/>"), "ez.Actor is not an action"},
      {action("") + action(""), R"(there is a group "go" already)"},
      {object(R"(image="later")"), R"(there is no picture "later")"},
      {object(R"(movie="movies" symbol="loud")"), R"(movies has no symbol "loud")"},
      {object(R"(movie="movies" symbol="noisy")"), R"(there is no sound "bang")"},
      {object(R"(class="ez.Actor" onPointerUp="go")"), R"(the script has no group "go")"},
      {object(R"(alpah="1")"), R"(<object> has no property "alpah")"},
      {object(R"(x="left")"), "x must be a number"},
      {"<layer>", "Start-end tags mismatch"},
  };
  for (const auto& [line, complaint] : cases) {
    // ElementsAre with a single matcher also fails on a second fault, so one mistake must not set
    // off follow-up complaints. The 2 is the line in the file: the spliced text comes after the
    // only line break of the scene.
    EXPECT_THAT(faultsOf(line), ElementsAre(HasSubstr("loadMenuScene.scene:2: " + complaint)));
  }
}

}  // namespace
