/*
 * Fills one band with tiles and refills it as the road moves. At the start it reads the templates
 * and covers three scene heights; `onUpdate` then adds up the distance, and past one scene height
 * it calls for a refill. The refill moves tiles that have left the scene from `_bgRefs` to
 * `_removedBg`, and lays new ones on top. Tiles in `_removedBg` are disposed of at a later refill,
 * once they lie deep enough. `_coveredDistance` is correct only at a refill, which must subtract
 * the traveled distance before laying.
 */
#include "tumblewick/ziruraDada/ScrollManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Text.h"
#include "tumblewick/Range.h"
#include "tumblewick/ziruraDada/Bg.h"
#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

namespace tumblewick::ziruraDada {
namespace {

// In scene heights.
constexpr double initBgCount = 3;    ///< What is laid at the start.
constexpr double disposalDepth = 3;  ///< From the scene's top: no rewind goes back so far.
constexpr double longestGap = 3;     ///< Between two sparse tiles.

constexpr double shortestGapInTiles = 5;

// In pixels of the widest visible area, in which the scene is centred.
constexpr double fullStageWidth = 1364;
constexpr double leftInnerLimit = 461;
constexpr double rightInnerLimit = 903;

/// Their pictures have clear margins, which may reach over the limits.
constexpr auto housePropsName =
    engine::names("WRIII_G1_BGdecoHouse_11", "WRIII_G1_BGdecoHouse_17", "WRIII_G1_BGdecoHouse_24");
constexpr double houseMinPadding = 52;

double drawBetween(double min, double max) {
  return Range(min, max).getRandomVal();
}

}  // namespace

ScrollManager::ScrollManager(ScrollType type, BgData data, ScrollSide side, ScrollOptions options)
    : _scrollType(type),
      _bgData(std::move(data)),
      _scrollSide(side),
      _options(std::move(options)) {}

void ScrollManager::onStart() {
  _rhythmManager = ZiruraDadaManager::instance;
  _sceneSize = entity()->findUp<engine::SceneSprite>()->naturalSize();
  readTemplates();
  createBg();
}

void ScrollManager::onRemoved() {
  // The manager keeps the road's band after the race, and the tiles would keep their pictures.
  _bgRefs.clear();
  _removedBg.clear();
}

void ScrollManager::readTemplates() {
  const auto manager = _rhythmManager.lock();
  if (!manager) return;
  const auto scene = entity()->findUp<engine::SceneSprite>();
  const auto read = [&](const std::string& name) {
    auto description = manager->requireTemplate(name);
    manager->requireClass<Bg>(scene ? scene->object(name) : nullptr);
    // No number of flat tiles would ever cover the scene.
    if (description->height < 1) manager->throwLacking("a height for " + engine::inQuotes(name));
    return description;
  };

  // Collected aside, so that a name that makes `read` throw leaves `_bgInfos` as it was.
  std::vector<engine::ObjectInfoPtr> descriptions;
  for (const std::string& name : _bgData.tiles) descriptions.push_back(read(name));
  if (!_options.defaultName.empty()) _defaultInfo = read(_options.defaultName);
  _bgInfos = std::move(descriptions);
}

void ScrollManager::setTiles(BgData data) {
  _bgData = std::move(data);
  if (isAttached()) readTemplates();
}

void ScrollManager::setTutorial(bool isTutorial) {
  _options.isTutorial = isTutorial;
  // `setTiles` does not touch this position, so without the reset a new list would go on from
  // where the old one had got to.
  _lastTilePos = 0;
}

double ScrollManager::measureSequence() const {
  double length = 0;
  for (const auto& description : _bgInfos) length += description->height;
  return length;
}

std::shared_ptr<Bg> ScrollManager::getLastTileOfTypeAt(std::string_view name, double y) const {
  std::shared_ptr<Bg> last;
  for (const auto& tile : _bgRefs) {
    // The tiles run from the lowest up and y grows downwards, so all further tiles are above `y`
    // as well.
    if (tile->bottomEdge() < y) break;
    if (tile->bottomEdge() > y && tile->info->name == name) last = tile;
  }
  return last;
}

void ScrollManager::onUpdate(double dt) {
  if (const auto manager = _rhythmManager.lock(); manager && manager->get_isMoving()) {
    _traveledDistance += manager->get_speed() * dt * _options.speedRate;
  }
  if (_traveledDistance > _sceneSize.height) removeAndGenerateBg();
}

void ScrollManager::removeAndGenerateBg() {
  if (!_bgRefs.empty()) emptyRemovedBg();
  double goneBy = 0;
  while (!_bgRefs.empty() && _bgRefs.front()->topEdge() > _sceneSize.height) {
    goneBy += _bgRefs.front()->info->height;
    _removedBg.push_back(_bgRefs.front());
    _bgRefs.pop_front();
  }
  // Most of what goes by in a sparse band is gaps, which no tile accounts for.
  if (isSparse() && _coveredDistance < (initBgCount + 1) * _sceneSize.height) {
    goneBy = _sceneSize.height;
  }
  // In a scene 1000 high with 3000 covered, after 1010 traveled the band reaches up to 1990. If
  // two tiles of 500 have gone by, `createBg` then fills up to 2990.
  _coveredDistance -= _traveledDistance;
  createBg(goneBy);
  // Cleared only now, because the sparse check in `createBg` still reads it.
  _traveledDistance = 0;
}

void ScrollManager::emptyRemovedBg() {
  // The front tile is the lowest, so the first one that is not deep enough ends the search.
  while (!_removedBg.empty() && _removedBg.front()->topEdge() > disposalDepth * _sceneSize.height) {
    removeBg(*_removedBg.front());
    _removedBg.pop_front();
  }
}

void ScrollManager::removeBg(const Bg& tile) {
  tile.entity()->dispose();
}

void ScrollManager::createBg(std::optional<double> amount) {
  // A sparse band with enough in store lays nothing. With 5000 covered before a refill, 1010
  // traveled and a tile of 200 gone by, 3990 is more than 1010 + 3 * 200.
  if (isSparse() && amount && _coveredDistance > _traveledDistance + initBgCount * *amount) return;
  const double target = amount ? _coveredDistance + *amount : initBgCount * _sceneSize.height;
  if (isSparse()) _coveredDistance += std::min(drawBetween(0, _sceneSize.height), target);

  // Whole pixels are compared, so that a fraction does not bring on another tile: 2990.2 is enough
  // for a target of 2990.7.
  while (std::floor(_coveredDistance) < std::floor(target)) {
    const auto description = nextTemplate();
    if (!description) return;
    lay(description);
    _coveredDistance += description->height;
    if (isSparse()) {
      // For a tile 200 high in a scene of 1000, the gap lies between 1000 and 3000.
      _coveredDistance +=
          drawBetween(shortestGapInTiles * description->height, longestGap * _sceneSize.height);
    }
  }
}

engine::ObjectInfoPtr ScrollManager::nextTemplate() {
  if (_bgInfos.empty()) return nullptr;
  if (_scrollType == ScrollType::SequenceTiles) {
    return _lastTilePos < _bgInfos.size() ? _bgInfos[_lastTilePos++] : _defaultInfo;
  }
  const double drawn = drawBetween(0, static_cast<double>(_bgInfos.size() - 1));
  return _bgInfos.at(static_cast<std::size_t>(drawn));
}

void ScrollManager::lay(const engine::ObjectInfoPtr& description) {
  const auto manager = _rhythmManager.lock();
  const auto made = manager->createObject(description, manager->requireLayer(_bgInfos[0]->layer));
  made->moveToBack();

  const auto sprite = made->get<engine::Sprite>();
  // Must come before the flip, which then mirrors the tile on the spot; the position below is the
  // centre's too.
  sprite->centerAnchor();
  if (_options.isFlipped) sprite->scaleX.set(-sprite->scaleX.get());
  // In a scene 1000 high with 300 covered, a tile of 200 gets its centre at 600, so its bottom
  // edge, at 700, meets the top of what is covered.
  const double y = _sceneSize.height - description->height / 2 - _coveredDistance;
  sprite->setPosition(engine::Point{chooseX(*description), y} + _options.offset);

  const auto tile = made->get<Bg>();
  tile->set_speedRate(_options.speedRate);
  tile->start();
  _bgRefs.push_back(tile);
}

double ScrollManager::chooseX(const engine::ObjectInfo& description) const {
  const double width = _sceneSize.width;
  if (_scrollSide == ScrollSide::Center) return width / 2;

  const bool isLeft = _scrollSide == ScrollSide::Left;
  const double half = description.width / 2;
  // The scene's x starts `margin` pixels inside the widest area. For a scene 1024 wide that is
  // 170, so a tile 200 wide is centred at -70 on the left or 1094 on the right, flush with the
  // outer edges.
  const double margin = (fullStageWidth - width) / 2;
  if (!isSparse()) return isLeft ? half - margin : width + margin - half;

  const bool isHouse = std::ranges::find(housePropsName, description.name) != housePropsName.end();
  const double padding = isHouse ? houseMinPadding : 0;
  // With the same sizes and no padding, the left centre is drawn from -100 to 191, which keeps the
  // tile's right edge at or before the inner limit, 461 - 170 = 291.
  return isLeft ? drawBetween(-half - padding, leftInnerLimit - margin - half + padding)
                : drawBetween(rightInnerLimit - margin + half - padding, width - half + padding);
}

}  // namespace tumblewick::ziruraDada
