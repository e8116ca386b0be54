// How a strip moves, turns and drops its tiles. ScrollableTiles.cpp reads its list and lays them.
#include "tumblewick/viraruDoz/Scrollable.h"

#include <cmath>
#include <utility>

#include "tumblewick/viraruDoz/Bands.h"

namespace tumblewick::viraruDoz {

// Lays the first tiles, up to the full distance ahead of the start position.
void Scrollable::onAdded() {
  if (const auto manager = _manager.lock()) {
    listen(manager->directionChangeSignal, [this](ScrollDirection to) { onDirectionChange(to); });
  }
  setSequence(_settings.maxDistanceToCover);
}

void Scrollable::updateScrollable(double delta) {
  if (!_isActive || isDisposed()) return;
  // Looked up until a scene is found and then kept. Before that the strip moves, but its tiles
  // raise no events.
  if (!_sceneSize) {
    if (const auto scene = entity()->findUp<engine::SceneSprite>()) {
      _sceneSize = scene->naturalSize();
    }
  }

  // Listeners called during these steps may change the speed and so ask for a turn.
  // `onDirectionChange` puts it off while this flag is set, because turning would drop and lay
  // tiles under the running loops.
  _isMoving = true;
  move(delta);
  if (_settings.dispatchEventsToTiles && _sceneSize) walk();
  removePassedTiles();
  _isMoving = false;

  // If several turns were asked for, the last one counts, and one that leads back to the present
  // direction is dropped.
  const auto turn = std::exchange(_awaitedTurn, std::nullopt);
  if (turn && *turn != _direction) onDirectionChange(*turn);
}

void Scrollable::move(double delta) {
  const bool wasPastStart = _deplacementTotal * _sequenceDirection < 0;
  axis().add(delta);
  _deplacement += delta;
  _deplacementTotal += delta;

  // True for the one step that crosses the start. With `_sequenceDirection` 1, a total of -6 and a
  // delta of 10 give 4, so the event is raised; the next step no longer begins past the start.
  const bool isBack = wasPastStart && _deplacementTotal * _sequenceDirection >= 0;
  if (isBack && !isForward() && _settings.dispatchEventsToTiles) {
    raise(ScrollableEvents::BackToStart, entity());
  }
}

void Scrollable::walk() {
  if (isForward() && passed() <= 0) return;
  const double margin = _settings.sceneOffset;
  const Bands bands{(isHorizontal() ? _sceneSize->width : _sceneSize->height) + 2 * margin, margin};

  // Goes from the trailing tile toward the entering side. With 30 pixels passed and tiles of 650
  // and 200, the leading edges are -30 and 620, and the next tile begins at 820.
  double leadingEdge = -passed();
  for (std::size_t i = 0; i < _activeTiles.size() && leadingEdge < bands.length; ++i) {
    // A copy, because a listener may reset the strip.
    const LaidTile tile = _activeTiles[isForward() ? i : _activeTiles.size() - 1 - i];
    bands.check(*tile.info, leadingEdge, [&](ScrollableEvents event) {
      setTileVisibilityState(event, *tile.info, tile.sprite);
    });
    leadingEdge += tile.info->size;
  }
}

void Scrollable::setTileVisibilityState(ScrollableEvents event, TileInfo& tile,
                                        const engine::SpritePtr& sprite) {
  // Spacers keep their visibility up to date too, but have no entity to tell and raise nothing.
  applyTileEvent(event, tile.visibilityStates);
  if (!sprite) return;
  const auto tileEntity = sprite->entity();
  tileEntity->send(engine::nameOf(event));
  raise(event, tileEntity);
}

// With 700 pixels passed and tiles of 300, two tiles go and 100 pixels remain. `distance` keeps
// the 700 from before the drops, because that is the stretch to be laid anew. However many objects
// go in one step, TileRemoved is raised once, and not at all for spacers alone.
void Scrollable::removePassedTiles() {
  const Side trailing = isForward() ? Side::Behind : Side::Ahead;
  const double distance = passed();
  if (_activeTiles.empty() || distance < endTile(trailing).info->size) return;

  bool hasDroppedObject = false;
  while (!_activeTiles.empty() && endTile(trailing).info->size < passed()) {
    hasDroppedObject |= endTile(trailing).sprite != nullptr;
    // Takes the tile's length out of the displacement, so that `passed()` is measured from the
    // next tile.
    _deplacement += travel() * endTile(trailing).info->size * _sequenceDirection;
    drop(trailing);
  }
  if (hasDroppedObject && _settings.dispatchEventsToTiles) {
    raise(ScrollableEvents::TileRemoved, nullptr);
  }
  setSequence(travel() * distance, passed());
}

void Scrollable::drop(Side side) {
  // A copy, because the pop below destroys the entry.
  const LaidTile tile = endTile(side);
  if (side == Side::Ahead) {
    _activeTiles.pop_back();
    _coveredDistance -= tile.info->size;
  } else {
    _activeTiles.pop_front();
  }
  _spriteSize -= tile.info->size;
  // Later tiles laid from the same entry share this state and must start out unseen.
  tile.info->visibilityStates = getNewVisibilityStates();
  // The latest drop goes to the front, so a strip running back meets its tiles in reverse order of
  // their loss.
  if (_settings.keepHistory) history(side).push_front(tile.info->listeIndex);
  if (tile.sprite) tile.sprite->entity()->dispose();
}

void Scrollable::onDirectionChange(ScrollDirection direction) {
  if (_isMoving) {
    _awaitedTurn = direction;
    return;
  }
  _direction = direction;
  // The place in the list is taken from the laid tiles, so this must happen before any are
  // dropped.
  checkPosInSequence(travel());
  removeExceedingTiles();
  const double leftover = std::abs(_deplacement);
  // With a maximum of 2000, tiles worth 1500 still laid and 100 of them passed, 600 pixels are
  // missing.
  setSequence(travel() * (_settings.maxDistanceToCover - (_spriteSize - leftover)), leftover);
}

void Scrollable::removeExceedingTiles() {
  // The direction is the new one already, but the displacement is still measured for the old. It
  // keeps its sign: a strip that has run beyond the end of its tiles has passed less than nothing.
  const double limit = _settings.minDistanceToCover - passed();
  const std::size_t laid = _activeTiles.size();

  double kept = 0;
  std::size_t keptCount = 0;
  // Whole tiles are kept until they exceed the limit. For a limit of 1200 and tiles of 500, three
  // stay, and the last reaches 300 beyond it, which becomes the new displacement.
  for (; keptCount < laid && kept <= limit; ++keptCount) {
    kept += _activeTiles[isForward() ? laid - 1 - keptCount : keptCount].info->size;
  }
  // Walks the place in the list across the laid tiles. If entries 3, 4 and 5 are laid and the
  // strip turns backward, it starts at 5 and ends at 2, the next to lay.
  for (std::size_t i = 0; i < laid && isSequence(); ++i) updatePosInSequence(travel());
  while (_activeTiles.size() > keptCount) drop(isForward() ? Side::Behind : Side::Ahead);
  _deplacement = -travel() * (kept - limit) * _sequenceDirection;
}

// Starts from the laid tile at the end the strip is moving away from. If no tiles are laid, a
// backward strip starts at the last entry, and a finished one also gets its passes back to count
// down.
void Scrollable::checkPosInSequence(int step) {
  if (step > 0 && _posInSequence == ended) {
    _posInSequence = 0;
    _nbPlayed = 0;
  } else if (!_activeTiles.empty()) {
    _posInSequence = endTile(step > 0 ? Side::Behind : Side::Ahead).info->listeIndex;
  } else if (step < 0) {
    if (_posInSequence == ended) _nbPlayed = _settings.playNbTime;
    _posInSequence = entryCount() - 1;
  }
}

void Scrollable::updatePosInSequence(int step) {
  if (std::abs(step) != 1) return;
  const bool isAhead = step > 0;
  if (isAhead ? _posInSequence < entryCount() - 1 : _posInSequence > 0) {
    _posInSequence += step;
    return;
  }

  // Leaving the list at either end wraps round and counts a pass. With 2 passes, the first wrap
  // forward goes on and the second ends the strip; running backward, the count falls from 2 to 0.
  _posInSequence = isAhead ? 0 : entryCount() - 1;
  _nbPlayed += step;
  const int passes = _settings.playNbTime;
  if (passes == StripSettings::endless || (isAhead ? _nbPlayed < passes : _nbPlayed > 0)) return;
  raise(isAhead ? ScrollableEvents::LastSequenceTileCreated
                : ScrollableEvents::FirstSequenceTileRecreated,
        entity());
  _nbPlayed = isAhead ? passes : 0;
  _posInSequence = ended;
}

void Scrollable::resetPosition() {
  axis().add(-_deplacementTotal);
  while (!_activeTiles.empty()) drop(Side::Behind);
  // Cleared after the drops, which have just filled them; otherwise old tiles would come back on
  // the fresh strip.
  _forwardHistory.clear();
  _backwardHistory.clear();
  _coveredDistance = _deplacement = _deplacementTotal = _spriteSize = 0;
  _posInSequence = _nbPlayed = 0;

  // A strip that runs backward starts afresh like any other, and then turns.
  const auto direction = std::exchange(_direction, ScrollDirection::Forward);
  setSequence(_settings.maxDistanceToCover);
  if (direction != _direction) onDirectionChange(direction);
}

// There must be at least one laid tile.
const Scrollable::LaidTile& Scrollable::endTile(Side side) const {
  return side == Side::Ahead ? _activeTiles.back() : _activeTiles.front();
}

std::deque<int>& Scrollable::history(Side side) {
  return side == Side::Ahead ? _forwardHistory : _backwardHistory;
}

void Scrollable::raise(ScrollableEvents event, const engine::EntityPtr& about) {
  if (const auto manager = _manager.lock()) manager->scrollableEventsSignal.emit(event, about);
}

}  // namespace tumblewick::viraruDoz
