/*
 * Turns the manager's selection signal, the game events and the calls about the view into
 * messages, using the string fields that describe registers. Two flags gate them: _isSelected
 * silences the travel messages, and _isActive silences both those and the selection messages after
 * a reported win.
 */
#include "tumblewick/vidadavUdirad/Pipsy.h"

#include "tumblewick/vidadavUdirad/VidadavUdiradManager.h"

namespace tumblewick::vidadavUdirad {
namespace {

constexpr double droneScale = 0.3;

}  // namespace

void Pipsy::describe(engine::Class<Pipsy>& type) {
  type.path("tumblewick.vidadavUdirad.Pipsy", "The template of the drone.")
      .extends<AirportCharacter>();
  type.message("onWin", &Pipsy::onWin, "The game is won. From then on she reports nothing.");
  type.message("onSelect", &Pipsy::onSelect, "She becomes the selected character.");
  type.message("onUnselect", &Pipsy::onUnselect, "She stops being it.");
  type.message("onMoveLeft", &Pipsy::onMoveLeft, "The view starts to travel left.");
  type.message("onMoveRight", &Pipsy::onMoveRight, "The view starts to travel right.");
  type.message("onStopMoving", &Pipsy::onStopMoving, "The view or the bulldozer stops.");
}

void Pipsy::onStart() {
  AirportCharacter::onStart();
  _sp->setScale(droneScale);
  listen(_manager->selectionEventSignal, [this](AirportWheelo wheelo) { onSelection(wheelo); });
}

void Pipsy::onGameEvents(GameEvent event) {
  // With an empty onWin she stays active, so the other messages go on after the win.
  if (event != GameEvent::Win || onWin.empty()) return;
  _isActive = false;
  emitMessage(onWin);
}

void Pipsy::onSelection(AirportWheelo wheelo) {
  const bool isSelected = wheelo == AirportWheelo::Drone;
  // Only a change is reported: going from None to Bulldozer sends nothing, since neither is Drone.
  if (!_isActive || isSelected == _isSelected) return;
  _isSelected = isSelected;
  emitMessage(isSelected ? onSelect : onUnselect);
}

void Pipsy::move(Direction direction) {
  if (followsView()) emitMessage(direction == Direction::Left ? onMoveLeft : onMoveRight);
}

void Pipsy::stopMoving() {
  if (followsView()) emitMessage(onStopMoving);
}

}  // namespace tumblewick::vidadavUdirad
