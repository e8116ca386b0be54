#include "shell/ShellTest.h"

#include <utility>

#include "engine/scene/Director.h"
#include "ez/Classes.h"
#include "ez/EzScene.h"
#include "tumblewick/GameObject.h"
#include "tumblewick/Main.h"
#include "tumblewick/Shell.h"

namespace tumblewick {
namespace {

Texts notes;

void note(std::string_view text, std::string_view about) {
  notes.push_back(std::string(text).append(about.empty() ? "" : " ").append(about));
}

class Note : public engine::Action {
 public:
  static void describe(engine::Class<Note>& type) {
    type.path("test.Note", "").extends<engine::Action>().property("text", &Note::text, "");
  }

  std::string text;

 protected:
  void onRun(const engine::EntityPtr& input) override {
    const auto described = input->get<engine::Described>();
    note(text, described ? described->info->name : "");
  }
};

class StubObject : public GameObject {
 public:
  static void describe(engine::Class<StubObject>& type) {
    type.path("test.Object", "").extends<GameObject>();
  }

 protected:
  void onGameEvents(GameEvent event) override { note(info->name, engine::nameOf(event)); }
};

/// Takes the arrows of the middle level, and places them.
class StubArrows : public GUIManager {
 public:
  static void describe(engine::Class<StubArrows>& type) {
    type.path("test.Arrows", "").extends<GUIManager>();
  }

  bool saveRef(ArrowInput direction, const std::shared_ptr<GUIArrow>& ref) override {
    return getArrowLoc(direction) && GUIManager::saveRef(direction, ref);
  }
  std::optional<engine::Point> getArrowLoc(ArrowInput direction) const override {
    return touchesPos(DifficultyLevel::Medium, direction);
  }
};

}  // namespace

void StubManager::describe(engine::Class<StubManager>& type) {
  type.path("test.Manager", "").extends<GameManager>();
}

std::shared_ptr<GUIManager> StubManager::get_guiManager() const {
  return _sceneSp ? _sceneSp->objectAs<GUIManager>("arrows") : nullptr;
}

void StubManager::onKeyDown(ArrowInput arrow) {
  note("manager", engine::nameOf(arrow));
}

void StubManager::onGameEvents(GameEvent event) {
  note("manager", engine::nameOf(event));
}

ShellTest::ShellTest() {
  ez::registerClasses(classes);
  registerClasses(classes);
  classes.add<Note, StubManager, StubObject, StubArrows>();
  host.assets.addFile("base", "movies/library.json", R"({"frameRate": 10, "symbols":
      {"clip": {"frames": 100, "labels": [{"name": "middle", "at": 50}]}}})");
}

void ShellTest::addScene(const std::string& name, const std::string& xml, const std::string& pack) {
  host.assets.addFile(pack, name + ".scene", R"(<scene onStarted="begin">)" + xml + "</scene>");
  config["scenes"][name] = support::Json::array({pack});
}

void ShellTest::launch(const std::string& scene) {
  const GameModule stub{.game = Games::ZiruraDada, .manager = managerOf<StubManager>};
  root()->emplace<Main>(std::vector{stub}, scene, Texts{"base"});
  constexpr int patienceFrames = 20;
  for (int i = 0; i < patienceFrames && sceneStack().empty(); ++i) step();
  step();
  ASSERT_EQ(sceneStack(), Texts{scene});
}

void ShellTest::play(const std::string& xml) {
  addScene("game", xml, std::string(infoOf(Games::ZiruraDada).pack));
  launch("game");
}

void ShellTest::shutDown() {
  root()->dispose();
  StubManager::instance = nullptr;
  resetStatics();
  quit();
  notes.clear();
}

Texts ShellTest::sceneStack() {
  Texts names;
  if (const auto director = root()->get<engine::Director>()) {
    for (const auto& scene : director->scenes()) {
      names.push_back(scene->get<ez::EzScene>()->sceneName);
    }
  }
  return names;
}

std::shared_ptr<engine::SceneSprite> ShellTest::topSprite() {
  return root()->get<engine::Director>()->topScene()->findDown<engine::SceneSprite>();
}

engine::EntityPtr ShellTest::find(std::string_view objectName) {
  return topSprite()->object(objectName);
}

void ShellTest::run(std::string_view group, std::string_view objectName) {
  const auto scene = topSprite()->entity();
  scene->send(group, objectName.empty() ? scene : find(objectName));
}

engine::BagValue ShellTest::sceneValue(std::string_view key) {
  return engine::PropertyBag::lookUp(topSprite()->entity(), key);
}

Texts ShellTest::takeNotes() {
  return std::exchange(notes, {});
}

}  // namespace tumblewick
