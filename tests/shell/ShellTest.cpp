/*
 * Puts the shell on a fake host with a small game in the race's place, whose manager and objects
 * write each event down as a note. play() stores the XML as the scene "game" in the race's pack
 * and launches it. enter() then adds the entry component with that one game.
 */
#include "shell/ShellTest.h"

#include "tumblewick/GameObject.h"
#include "tumblewick/Main.h"
#include "tumblewick/Shell.h"

namespace tumblewick {
namespace {

using ez::note;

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
    // The place is asked for first, so an arrow without one is refused before the base class can
    // store it.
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
  registerClasses(classes);
  classes.add<StubManager, StubObject, StubArrows>();
}

void ShellTest::enter(const std::string& scene) {
  const GameModule stub{.game = Games::ZiruraDada, .manager = managerOf<StubManager>};
  root()->emplace<Main>(std::vector{stub}, scene, Texts{"base"});
}

void ShellTest::play(const std::string& xml) {
  addScene("game", xml, std::string(infoOf(Games::ZiruraDada).pack));
  launch("game");
}

void ShellTest::shutDown() {
  root()->dispose();
  // This static pointer shares ownership and would keep the manager alive after its scene. The
  // notes are emptied last, so a test that launches again starts with none.
  StubManager::instance = nullptr;
  resetStatics();
  quit();
  takeNotes();
}

}  // namespace tumblewick
