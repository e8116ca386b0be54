/*
 * Keeps one weak reference for each direction and turns calls on the whole set into changes or
 * messages for each arrow still alive. Arrows register through `saveRef`; showing and hiding set
 * their sprites directly, while enabling, disabling and pressing only emit messages with the
 * arrow's entity as the input. `_areKeysEnabled` decides whether a press is drawn.
 */
#include "tumblewick/GUIManager.h"

#include "tumblewick/Controller.h"
#include "tumblewick/Device.h"
#include "tumblewick/GUIArrow.h"

namespace tumblewick {
namespace {

using engine::ordinal;

/// Scene pixels, by level and then by direction: up, down, left, right.
using Layout = std::array<std::array<std::optional<engine::Point>, 4>, 3>;

constexpr auto unused = std::nullopt;
constexpr engine::Point at(double x, double y) {
  return {x, y};
}

// The rows follow the order of `DifficultyLevel`: Easy has left and right, Medium adds up, and
// Hard has all four. Reordering either enum would move the arrows without an error.
constexpr Layout mobileLayout{{
    {unused, unused, at(343, 685), at(683, 685)},
    {at(512, 685), unused, at(224, 685), at(828, 685)},
    {at(391, 685), at(656, 685), at(126, 685), at(906, 685)},
}};

constexpr Layout desktopLayout{{
    {unused, unused, at(807, 686), at(915.5, 686)},
    {at(861, 581.5), unused, at(807, 686), at(915.5, 686)},
    {at(806, 577.5), at(806, 685), at(702, 642), at(905.5, 642)},
}};

}  // namespace

void GUIManager::describe(engine::Class<GUIManager>& type) {
  type.path("tumblewick.GUIManager", "Treats the on-screen arrows as one set.")
      .extends<GameManager>();
  type.message("onEnableKey", &GUIManager::onEnableKey, "For each arrow, when they are enabled.");
  type.message("onDisableKey", &GUIManager::onDisableKey,
               "For each arrow, when they are disabled.");
}

void GUIManager::onStart() {
  GameManager::onStart();
  listen(Controller::instance->get_keyDownSignal(), [this](ArrowInput arrow) { onKeyDown(arrow); });
}

// The input goes to whichever manager is active when it arrives, and is dropped if there is none.
void GUIManager::onKeyDown(ArrowInput arrow) {
  if (const auto manager = Controller::get_manager()) manager->onKeyDown(arrow);
}

bool GUIManager::saveRef(ArrowInput direction, const std::shared_ptr<GUIArrow>& ref) {
  _touchesRef.at(ordinal(direction)) = ref;
  return true;
}

// Null also when the registered arrow has since been destroyed, since the set does not own it.
std::shared_ptr<GUIArrow> GUIManager::getKey(ArrowInput direction) const {
  return _touchesRef.at(ordinal(direction)).lock();
}

std::optional<engine::Point> GUIManager::touchesPos(DifficultyLevel level, ArrowInput direction) {
  return (isMobile ? mobileLayout : desktopLayout).at(ordinal(level)).at(ordinal(direction));
}

void GUIManager::onKeyPressed(ArrowInput direction) {
  const auto arrow = getKey(direction);
  if (_areKeysEnabled && arrow) emitMessage(keyPressedEventName, arrow->entity());
}

void GUIManager::setVisible(bool visible) const {
  for (const auto& ref : _touchesRef) {
    const auto arrow = ref.lock();
    if (const auto sprite = arrow ? arrow->get_sprite() : nullptr) sprite->visible = visible;
  }
}

// The flag changes only after the messages have been emitted, and an unset message leaves it as it
// was.
void GUIManager::setEnabled(bool enabled, const std::string& message) {
  if (message.empty()) return;
  emitForEachArrow(message);
  _areKeysEnabled = enabled;
}

void GUIManager::emitForEachArrow(const std::string& message) {
  for (const auto& ref : _touchesRef) {
    if (const auto arrow = ref.lock()) emitMessage(message, arrow->entity());
  }
}

}  // namespace tumblewick
