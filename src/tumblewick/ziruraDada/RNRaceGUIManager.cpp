/*
 * Sets up the race's buttons, portrait and lives, and takes the lives away again. At the start it
 * reads the level and the vehicle from the manager's statics: on Easy it looks up just the two
 * buttons, otherwise it also spawns the portrait and queues the life markers. Each `failOnce`
 * takes one marker off the front of that queue and emits the marker's own message, which leaves
 * the visible change to the script.
 */
#include "tumblewick/ziruraDada/RNRaceGUIManager.h"

#include <array>

#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

namespace tumblewick::ziruraDada {
namespace {

/// In the order in which they are lost.
constexpr auto lifeIndicatorsName =
    engine::names("WRIII_lives_green_1", "WRIII_lives_green_2", "WRIII_lives_green_3");
constexpr const char* quitButtonName = "WRIII_BTN_quit";
constexpr const char* helpButtonName = "WRIII_BTN_help";
constexpr double dimmedAlpha = 0.4;

DifficultyLevel level() {
  return ZiruraDadaManager::difficulty.value_or(DifficultyLevel::Easy);
}

}  // namespace

void LifeIndicator::describe(engine::Class<LifeIndicator>& type) {
  type.path("tumblewick.ziruraDada.LifeIndicator", "One life of the race; on Easy it vanishes.")
      .extends<engine::SceneObject>();
  type.message("onDisable", &LifeIndicator::onDisable, "When this life is lost.");
}

void LifeIndicator::onStart() {
  // Leaves before the base class starts, so a marker that is disposed of here never goes through
  // the normal start.
  if (ZiruraDadaManager::difficulty == DifficultyLevel::Easy) return entity()->dispose();
  SceneObject::onStart();
}

void RNRaceGUIManager::describe(engine::Class<RNRaceGUIManager>& type) {
  type.path("tumblewick.ziruraDada.RNRaceGUIManager",
            "The race's arrows, lives, portrait, and help and quit buttons.")
      .extends<GUIManager>();
  type.property("UIMinkaImage", &RNRaceGUIManager::UIMinkaImage, "The portrait of Minka.");
  type.property("UITumboImage", &RNRaceGUIManager::UITumboImage, "The portrait of Tumbo.");
  type.property("UIRoloImage", &RNRaceGUIManager::UIRoloImage, "The portrait of Rolo.");
}

void RNRaceGUIManager::onStart() {
  GUIManager::onStart();
  _areKeysEnabled = false;
  init();
}

void RNRaceGUIManager::init() {
  if (level() != DifficultyLevel::Easy) {
    displayWheeloImage();
    addLives();
  }
  const auto button = [&](const char* name) {
    return requireClass<engine::Sprite>(_sceneSp->object(requireTemplate(name)->name));
  };
  _quitButton = button(quitButtonName);
  _helpButton = button(helpButtonName);
}

void RNRaceGUIManager::displayWheeloImage() {
  // The ordinal indexes both arrays, so they must keep the order of `SelectedWheelo`. With no
  // vehicle chosen the portrait is Minka's.
  const auto vehicle = engine::ordinal(ZiruraDadaManager::wheelo.value_or(SelectedWheelo::Minka));
  _sceneSp->spawn(require(std::array{UIMinkaImage, UITumboImage, UIRoloImage}.at(vehicle),
                          std::array{"UIMinkaImage", "UITumboImage", "UIRoloImage"}.at(vehicle)));
}

void RNRaceGUIManager::addLives() {
  // Emptied first, so that another `init` does not queue the same markers twice.
  _lifeIndicators.clear();
  for (const std::string_view name : lifeIndicatorsName) {
    const auto marker = _sceneSp->object(requireTemplate(name)->name);
    _lifeIndicators.push_back(requireClass<LifeIndicator>(marker));
  }
}

bool RNRaceGUIManager::saveRef(ArrowInput direction, const std::shared_ptr<GUIArrow>& ref) {
  // The layout has a place for exactly those arrows that the level uses.
  return getArrowLoc(direction) && GUIManager::saveRef(direction, ref);
}

std::optional<engine::Point> RNRaceGUIManager::getArrowLoc(ArrowInput direction) const {
  return touchesPos(level(), direction);
}

void RNRaceGUIManager::failOnce() {
  // With three markers queued, a fourth call does nothing.
  if (_lifeIndicators.empty()) return;
  // A copy of the pointer, since the pop destroys the queue's own and the message still needs the
  // marker.
  const auto lost = _lifeIndicators.front();
  _lifeIndicators.pop_front();
  emitMessage(lost->onDisable, lost->entity());
}

void RNRaceGUIManager::switchTopButtons(bool enabled) {
  for (const auto& button : {_quitButton, _helpButton}) {
    // Null until `init` has found the button; a switch before then is not remembered.
    if (!button) continue;
    button->alpha.set(enabled ? 1 : dimmedAlpha);
    button->pointerEnabled = enabled;
  }
}

}  // namespace tumblewick::ziruraDada
