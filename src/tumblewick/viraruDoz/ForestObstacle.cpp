/*
 * Matches an obstacle's look to the phase of the game and reports its passage through the view.
 * Tile messages reach three handlers, which keep _isVisible and _isDone up to date and emit the
 * manager's signals. onUpdate shifts the obstacle once after it has been placed and, in the
 * creation phase, asks for a stop until showObject has set _isDone.
 */
#include "tumblewick/viraruDoz/ForestObstacle.h"

#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {
namespace {

constexpr double yOffsetObstacle = -45;
constexpr double dimAlpha = 0.5;
constexpr double highlightSeconds = 0.2;

}  // namespace

void ForestObstacle::describe(engine::Class<ForestObstacle>& type) {
  type.path("tumblewick.viraruDoz.ForestObstacle",
            "The template of an obstacle, with the states default and empty.")
      .extends<GameObject>();
  type.property("obstacleNo", &ForestObstacle::obstacleNo, "The number of its button.");
  type.property("type", &ForestObstacle::type, "Sol lies on the ground, and Objet stands.");
  type.message("onDescribeObstacle", &ForestObstacle::onDescribeObstacle,
               "It is wholly in view while Minka shows the course.");
}

void ForestObstacle::onStart() {
  GameObject::onStart();
  const auto game = ViraruDozManager::instance;
  if (!game) return;
  _manager = game;
  // Setup starts it dimmed, so that highlight can light it while it is in the inner band. Creation
  // starts with the empty place, which showObject fills or leaves empty.
  if (game->get_gamePhase() == ViraruDozPhase::Setup) _sp->alpha.set(dimAlpha);
  if (game->get_gamePhase() == ViraruDozPhase::Creation) showState("empty");
  _initLoc = _sp->position();

  // Binds a handler to the message named after a tile event. Only a weak pointer to the manager is
  // held, so it is locked anew for each message, and a message that comes after the manager has
  // gone does nothing.
  const auto on = [this](ScrollableEvents event, auto handler) {
    handle(std::string(engine::nameOf(event)), [this, handler](const engine::MessageArgument&) {
      if (const auto manager = _manager.lock()) (this->*handler)(*manager);
    });
  };
  on(ScrollableEvents::TileEntersOuter, &ForestObstacle::onEnterScene);
  on(ScrollableEvents::TileEntersInnerCompletely, &ForestObstacle::onEnterInnerScene);
  on(ScrollableEvents::TileLeavesInner, &ForestObstacle::onLeaveInnerScene);
}

void ForestObstacle::onUpdate(double dt) {
  GameObject::onUpdate(dt);
  const auto game = _manager.lock();
  if (!game || !game->isPlaying()) return;
  // A position other than the initial one shows that the strip has placed the tile. The shift
  // moves y itself, hence the flag that lets it happen only once.
  if (!_isNewLocSet && _sp->position() != _initLoc) offsetObstacle(*game);

  if (game->get_gamePhase() != ViraruDozPhase::Creation || !_isVisible || _isDone) return;
  // Everything left of the middle counts as well: in a scene 1000 wide, any x up to 500. The
  // signal is repeated at each update until the scrolling is paused, the obstacle is answered or
  // it leaves the inner band.
  const bool isAtCenter = getLocalToGlobal().x <= game->get_sceneSp()->naturalSize().width / 2;
  if (isAtCenter && !game->get_scrollManager()->get_isPaused()) {
    game->viraruDozEventSignal.emit(ViraruDozEvent::OnObstacleAtSceneCenter);
  }
}

void ForestObstacle::offsetObstacle(const ViraruDozManager& game) {
  _isNewLocSet = true;
  if (game.get_obstaclesSequence().isAtOddPosition(obstacleNo)) _sp->y.add(yOffsetObstacle);
}

void ForestObstacle::onEnterScene(ViraruDozManager& game) {
  // Registered before the signal below, so that those who receive it can already ask the manager
  // for the visible obstacle.
  game.set_visibleObstacle(shared(this));
  _isDone = false;
  // One that comes back into view behind Rollo has been answered already.
  if (game.get_gamePhase() == ViraruDozPhase::Creation &&
      game.get_rollo()->get_sprite()->x.get() > _sp->x.get()) {
    showState("default");
  }
  game.viraruDozEventSignal.emit(ViraruDozEvent::OnObstacleEntersOuter);
}

void ForestObstacle::onEnterInnerScene(ViraruDozManager& game) {
  if (game.get_gamePhase() == ViraruDozPhase::Setup) {
    highlight(true);
    if (const auto bar = game.get_buttonsManager()) bar->addTile(obstacleNo);
  }
  _isVisible = true;
  game.viraruDozEventSignal.emit(ViraruDozEvent::OnObstacleEnters);
}

void ForestObstacle::onLeaveInnerScene(ViraruDozManager& game) {
  if (game.get_gamePhase() == ViraruDozPhase::Setup) highlight(false);
  _isVisible = false;
  game.viraruDozEventSignal.emit(ViraruDozEvent::OnObstacleLeaves);
}

void ForestObstacle::showObject(bool isShown) {
  showState(isShown ? "default" : "empty");
  // Set for an empty place too, so either answer ends the stop requests from onUpdate.
  _isDone = true;
}

void ForestObstacle::highlight(bool isLit) {
  _sp->alpha.animateTo(isLit ? 1 : dimAlpha, highlightSeconds);
}

void ForestObstacle::showState(std::string_view name) {
  if (_objectSprite) _objectSprite->loop(name);
}

}  // namespace tumblewick::viraruDoz
