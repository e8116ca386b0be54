/*
 * Lets the scene's script work the bar of obstacle cards and keep track of picks. The actions that
 * need the game ask for the one being played and do nothing without it. The two history actions
 * need only a live bar, so they also work when no game is being played.
 */
#include "tumblewick/viraruDoz/actions/ButtonActions.h"

#include "tumblewick/TimerCreator.h"
#include "tumblewick/viraruDoz/ForestObstacleButton.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {
namespace {

/// The bar of the scene that is on, or null.
std::shared_ptr<ObstaclesButtonManager> liveBar() {
  // The static instance may still hold a bar that has been disposed of, which counts as none.
  const auto& bar = ObstaclesButtonManager::instance;
  return bar && !bar->isDisposed() ? bar : nullptr;
}

}  // namespace

void ShowButtons::describe(engine::Class<ShowButtons>& type) {
  type.path("tumblewick.viraruDoz.actions.ShowButtons",
            "Shows the bar, or hides it and so has its row built anew.")
      .extends<engine::Action>();
  type.property("doShow", &ShowButtons::doShow, "False hides it.");
}

void ShowButtons::onRun(const engine::EntityPtr& /*input*/) {
  const auto game = ViraruDozManager::playing();
  if (game && game->get_buttonsManager()) game->get_buttonsManager()->set_visible(doShow);
}

void RemoveDisplayedButton::describe(engine::Class<RemoveDisplayedButton>& type) {
  type.path("tumblewick.viraruDoz.actions.RemoveDisplayedButton",
            "Has the bar let go of its cards one by one, and does not wait for that.")
      .extends<engine::Action>();
  type.property("delayBetweenTilesRemoval", &RemoveDisplayedButton::delayBetweenTilesRemoval,
                "Seconds from one card to the next.");
}

// The first card goes at once and the promise has already succeeded on return, while timers remove
// the rest. The count is read once, so later changes to the game's number do not affect a removal
// under way.
engine::Completion RemoveDisplayedButton::onRunAsync(const engine::EntityPtr& /*input*/) {
  const auto game = ViraruDozManager::playing();
  if (!game || !game->get_buttonsManager()) return {};
  _nbButtons = game->get_nbObstaclesLeft();
  _buttonMnger = game->get_buttonsManager();
  removeTile();
  return engine::Promise::succeeded();
}

// Each call removes one card and schedules the next. Four cards at a delay of 0.2 go at 0, 0.2,
// 0.4 and 0.6 seconds.
void RemoveDisplayedButton::removeTile() {
  // The bar is held weakly, so a pending removal does not keep it alive, and the chain ends once
  // it is gone.
  const auto bar = _buttonMnger.lock();
  if (!bar) return;
  bar->removeTile();
  if (--_nbButtons <= 0) return;
  // The callback holds the action itself, which must live until the last card because it keeps the
  // count.
  TimerCreator::runAfter(*bar, "removeButton", delayBetweenTilesRemoval,
                         [self = shared(this)] { self->removeTile(); });
}

void SaveLastPressedButton::describe(engine::Class<SaveLastPressedButton>& type) {
  type.path("tumblewick.viraruDoz.actions.SaveLastPressedButton",
            "Keeps the number of its input, a button, for IfLastPressedButtonIs.")
      .extends<engine::Action>();
}

// An input that is not an obstacle button leaves the earlier number in place. The input itself
// must not be null.
void SaveLastPressedButton::onRun(const engine::EntityPtr& input) {
  const auto game = ViraruDozManager::playing();
  const auto button = input->get<ForestObstacleButton>();
  if (game && button) game->set_lastPressedButton(button->obstacleNo);
}

void SaveSelectionToHistory::describe(engine::Class<SaveSelectionToHistory>& type) {
  type.path("tumblewick.viraruDoz.actions.SaveSelectionToHistory",
            "Has its input, a button, come back off when the row is next built.")
      .extends<engine::Action>();
}

void SaveSelectionToHistory::onRun(const engine::EntityPtr& input) {
  const auto bar = liveBar();
  const auto button = input->get<ForestObstacleButton>();
  if (bar && button) bar->saveSelectionToHistory(button->obstacleNo);
}

void ClearSelectionHistory::describe(engine::Class<ClearSelectionHistory>& type) {
  type.path("tumblewick.viraruDoz.actions.ClearSelectionHistory",
            "Has every button come back on when the row is next built.")
      .extends<engine::Action>();
}

void ClearSelectionHistory::onRun(const engine::EntityPtr& /*input*/) {
  if (const auto bar = liveBar()) bar->clearHistory();
}

}  // namespace tumblewick::viraruDoz
