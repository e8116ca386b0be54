/*
 * Draws a finish line in two parts and reports it to the game once it has been placed. onStart
 * notes the initial position and makes the top part, and onUpdate waits until y differs from that
 * position, then shifts both parts and registers the line. The top part is a sibling, not a child,
 * so onRemoved has to dispose it separately.
 */
#include "tumblewick/viraruDoz/ForestFinishLine.h"

#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {

void ForestFinishLine::describe(engine::Class<ForestFinishLine>& type) {
  type.path("tumblewick.viraruDoz.ForestFinishLine", "The template of the course's last tile.")
      .extends<GameObject>();
  type.property("finishTopInfo", &ForestFinishLine::finishTopInfo,
                "The template of the part that is drawn over the vehicles.");
}

void ForestFinishLine::onStart() {
  GameObject::onStart();
  const auto game = ViraruDozManager::instance;
  if (!game) return;
  _initLoc = _sp->position();
  createTop(*game);
  _manager = game;
  updateDepth();
}

void ForestFinishLine::createTop(const ViraruDozManager& game) {
  const auto top =
      game.createObject(game.require(finishTopInfo, "finishTopInfo"), entity()->parent());
  _topSp = top->get<engine::Sprite>();
}

void ForestFinishLine::onUpdate(double dt) {
  GameObject::onUpdate(dt);
  const auto game = _manager.lock();
  // The flag is needed because the shift changes y too: a line placed at 300 goes to 240, which
  // still differs from its initial y in the next frame.
  if (game && !_isLocSet && _sp->y.get() != _initLoc.y) offsetLine(*game);
}

void ForestFinishLine::offsetLine(ViraruDozManager& game) {
  _isLocSet = true;
  _sp->y.add(-offsetY);
  game.set_finishLineRef(shared(this));
  _topSp->setPosition(_sp->position());
  updateDepth();
}

void ForestFinishLine::updateDepth() {
  entity()->moveToBack();
  if (_topSp) _topSp->entity()->moveToFront();
}

void ForestFinishLine::onRemoved() {
  GameObject::onRemoved();
  if (const auto game = _manager.lock()) game->set_finishLineRef(nullptr);
  if (_topSp) _topSp->entity()->dispose();
}

}  // namespace tumblewick::viraruDoz
