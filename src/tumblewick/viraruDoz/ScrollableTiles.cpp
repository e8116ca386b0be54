// How a strip reads its list of tiles and lays them.
#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "tumblewick/viraruDoz/Scrollable.h"

namespace tumblewick::viraruDoz {
namespace {

/// The one tile that keeps its own x anchor, so that its copies can overlap to hide their seams.
constexpr std::string_view selfAnchoredTile = "g3_bg_tuile_small";

[[noreturn]] void refuse(const engine::SceneInfo& scene, const std::string& why) {
  throw engine::DataError(scene.origin + ": a tile strip " + why);
}

// The pattern may sit anywhere in the entry, so text around it is tolerated. "**empty:12.5**"
// gives 12.5, while an entry without digits or closing stars gives null, which the caller turns
// into an error.
std::optional<double> spacerLength(const std::string& entry) {
  static const std::regex spacer(R"(\*\*empty:([0-9.]+)\*\*)");
  std::smatch match;
  if (!std::regex_search(entry, match, spacer)) return std::nullopt;
  return engine::leadingNumber(match.str(1));
}

/// Where a tile's centre lies across the axis, in tile heights.
double crossOffset(ScrollTileAlign align) {
  // Indexed by the enumerator's ordinal, so the order here must follow that of ScrollTileAlign.
  constexpr std::array offsets{0.5, 0.0, -0.5};
  return offsets.at(engine::ordinal(align));
}

}  // namespace

// The initializers depend on the member order in the class: convertTilesToInfo reads _manager and
// _settings, so both must be declared before _bgInfos. A negative speed factor makes the strip
// fill toward larger coordinates.
Scrollable::Scrollable(const std::shared_ptr<ScrollManager>& manager, StripSettings settings)
    : _manager(manager),
      _settings(std::move(settings)),
      _sequenceDirection(_settings.speedFactor < 0 ? 1 : -1),
      _bgInfos(convertTilesToInfo(_settings.tiles)) {
  const auto& names = _settings.tiles;
  // This looks for two neighbours that differ. Finding none means that all the names are equal, or
  // that there are fewer than two, and then remembering which tile was dropped would change
  // nothing.
  if (std::ranges::adjacent_find(names, std::not_equal_to()) == names.end()) {
    _settings.keepHistory = false;
  }
}

std::vector<TileInfo> Scrollable::convertTilesToInfo(const std::vector<std::string>& tiles) const {
  const auto manager = _manager.lock();
  const auto sceneSprite = manager ? manager->get_sceneSp() : nullptr;
  if (!sceneSprite) throw engine::DataError("a tile strip needs a scroll manager inside a scene");
  const engine::SceneInfo& scene = sceneSprite->info();

  std::vector<TileInfo> infos;
  double total = 0;
  for (const std::string& entry : tiles) {
    TileInfo tile{.listeIndex = static_cast<int>(infos.size())};
    // Testing the bare prefix first means that a malformed spacer is refused as such, not looked
    // up as an object's name.
    if (entry.find(emptySpacePrefix) != std::string::npos) {
      const auto length = spacerLength(entry);
      if (!length) refuse(scene, "has the malformed spacer " + engine::inQuotes(entry));
      tile.size = *length;
    } else {
      tile.object = scene.object(entry);
      if (!tile.object) refuse(scene, "names the unknown object " + engine::inQuotes(entry));
      tile.size = isHorizontal() ? tile.object->width : tile.object->height;
    }
    total += tile.size;
    infos.push_back(std::move(tile));
  }
  // No number of such tiles would ever cover the view.
  if (!tiles.empty() && total <= 0) {
    // An empty list passes, since setSequence returns at once for it. A list without length would
    // keep that method's loop from ever ending.
    refuse(scene, "has no length; its first tile is " + engine::inQuotes(tiles.front()));
  }
  return infos;
}

bool Scrollable::hasRunOut() const {
  if (!_activeTiles.empty() || !isSequence() || _posInSequence != ended) return false;
  return isForward() ? _nbPlayed >= _settings.playNbTime : _nbPlayed <= 0;
}

void Scrollable::setSequence(double distance, double leftover) {
  if (_bgInfos.empty()) return;
  if (hasRunOut()) {
    return raise(isForward() ? ScrollableEvents::LastSequenceTileRemoved
                             : ScrollableEvents::FirstSequenceTileReRemoved,
                 entity());
  }

  const Side side = distance < 0 ? Side::Behind : Side::Ahead;
  // Only the part of the laid tiles that has not yet passed counts. With a maximum of 2000, 1500
  // laid and 200 passed, 700 are missing, so a distance of 900 is cut to 700.
  const double missing = _settings.maxDistanceToCover - (_spriteSize - leftover);
  const double budget = std::min(std::abs(distance), missing);
  if (budget <= 0) return;

  const engine::SpritePtr neighbour = _activeTiles.empty() ? nullptr : endTile(side).sprite;
  // The sign flips before each object is placed, so it starts as the neighbour's. Beside a
  // mirrored tile the next object stands unmirrored; beside a spacer, or on an empty strip, the
  // first one is mirrored.
  double mirror = _settings.alternateScale && neighbour && neighbour->scaleX.get() < 1 ? -1 : 1;

  // Ahead, a budget met exactly still gets one more tile: with 700 to fill and tiles of 350, three
  // are laid ahead but two behind.
  for (double laid = 0; side == Side::Ahead ? laid <= budget : laid < budget;) {
    TileInfo* const info = nextEntry(side);
    if (info == nullptr) return;
    if (info->object && _settings.alternateScale) mirror = -mirror;
    // The tile must be placed before its length is added below, because placeTile reads the
    // strip's edges as they were without it.
    const LaidTile tile{info, info->object ? placeTile(*info, side, mirror) : nullptr};

    laid += info->size;
    _spriteSize += info->size;
    if (side == Side::Ahead) {
      _coveredDistance += info->size;
      _activeTiles.push_back(tile);
    } else {
      _activeTiles.push_front(tile);
    }
  }
}

// A dropped tile comes back before a new one is chosen, so turning round shows the same tiles
// again. The result points into _bgInfos itself: laid tiles of the same entry share it, and the
// vector must not be resized meanwhile.
TileInfo* Scrollable::nextEntry(Side side) {
  if (_posInSequence == ended) return nullptr;
  auto index = static_cast<std::size_t>(_posInSequence);
  if (auto& dropped = history(side); !dropped.empty()) {
    index = static_cast<std::size_t>(dropped.front());
    dropped.pop_front();
  } else if (!isSequence()) {
    index = engine::random::index(_bgInfos.size());
  }
  // The position steps even when the entry came from the history, which keeps it level with what
  // is laid.
  if (isSequence()) updatePosInSequence(side == Side::Ahead ? 1 : -1);
  return &_bgInfos.at(index);
}

engine::SpritePtr Scrollable::placeTile(const TileInfo& tile, Side side, double mirror) {
  const auto manager = _manager.lock();
  const auto scene = manager ? manager->get_sceneSp() : nullptr;
  if (!scene) return nullptr;

  const engine::ObjectInfo& object = *tile.object;
  const auto made = scene->createObject(tile.object);
  auto sprite = made->get<engine::Sprite>();
  entity()->addChild(made);
  made->startNow();  // Before it is placed: a tile notices its placing by the change of position.

  // The near edge is the far edge less the laid length. With the far edge at 1500, 1200 laid and a
  // tile of 300, the centre is 1650 ahead or 150 behind.
  const double centre = side == Side::Ahead ? _coveredDistance + tile.size / 2
                                            : _coveredDistance - _spriteSize - tile.size / 2;
  if (isHorizontal()) {
    if (object.name != selfAnchoredTile) sprite->anchorX.set(object.width / 2);
    sprite->anchorY.set(object.height / 2);
    sprite->setPosition(
        {centre * _sequenceDirection, crossOffset(_settings.align) * object.height});
    // Multiplying keeps the object's own scale and changes only its sign.
    sprite->scaleX.set(sprite->scaleX.get() * mirror);
  } else {
    sprite->setPosition({0, centre * _sequenceDirection});
  }
  return sprite;
}

}  // namespace tumblewick::viraruDoz
