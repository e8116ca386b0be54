// One band of the race's scenery: the road, the grass, or the trees or the houses of one side. It
// lays clones of its templates from the bottom of the scene upwards. The tiles move themselves; the
// band only counts the distance and, once per scene height, lays as much again as has gone by.
//
// New tiles are laid by that count, so they meet the old ones exactly only if the band is updated
// after its tiles, with no change of speed in between: put the manager after the scrolling layers.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneSprite.h"

namespace tumblewick::ziruraDada {

class Bg;
class ZiruraDadaManager;

enum class ScrollType {
  RandomTiles,    ///< Drawn at random, edge to edge.
  SequenceTiles,  ///< In the order of the list and then the default for ever, edge to edge.
  SparseRandom,   ///< Drawn at random, and scattered over the side with gaps between them.
};

enum class ScrollSide { Center, Left, Right };

struct BgData {
  std::vector<std::string> tiles;  ///< Names of `Bg` templates; the first decides the layer.
};

struct ScrollOptions {
  bool isTutorial = false;  ///< A tutorial's band scrolls like any other.
  double speedRate = 1;
  bool isFlipped = false;
  engine::Point offset = {};
  std::string defaultName = {};  ///< Without one, a sequence ends with its list.
};

class ScrollManager : public engine::Component {
 public:
  ScrollManager(ScrollType type, BgData data, ScrollSide side, ScrollOptions options = {});

  /// The length of the list in pixels, once the band has started.
  double measureSequence() const;
  /// The highest tile of that name whose bottom edge is below `y`, or null.
  std::shared_ptr<Bg> getLastTileOfTypeAt(std::string_view name, double y) const;

  /// Replaces the list. The tiles that are laid stay.
  void setTiles(BgData data);
  /// Also takes a sequence back to the first name of its list.
  void setTutorial(bool isTutorial);

  static void removeBg(const Bg& tile);

 protected:
  /// A name that is no `Bg` template is reported, and leaves the band empty.
  void onStart() override;
  void onUpdate(double dt) override;
  void onRemoved() override;

 private:
  void readTemplates();
  void removeAndGenerateBg();
  void emptyRemovedBg();
  /// Covers `amount` pixels more; without one, the first few scene heights.
  void createBg(std::optional<double> amount = std::nullopt);
  /// Null when there is none left.
  engine::ObjectInfoPtr nextTemplate();
  void lay(const engine::ObjectInfoPtr& description);
  double chooseX(const engine::ObjectInfo& description) const;
  bool isSparse() const { return _scrollType == ScrollType::SparseRandom; }

  ScrollType _scrollType;
  BgData _bgData;
  ScrollSide _scrollSide;
  ScrollOptions _options;

  std::weak_ptr<ZiruraDadaManager> _rhythmManager;
  engine::Size _sceneSize;
  std::vector<engine::ObjectInfoPtr> _bgInfos;
  engine::ObjectInfoPtr _defaultInfo;
  std::size_t _lastTilePos = 0;

  std::deque<std::shared_ptr<Bg>> _bgRefs;     ///< Lowest first.
  std::deque<std::shared_ptr<Bg>> _removedBg;  ///< Below the scene, where a rewind may find them.
  double _coveredDistance = 0;   ///< Upwards from the scene's bottom edge, as of the last refill.
  double _traveledDistance = 0;  ///< Since the last refill.
};

}  // namespace tumblewick::ziruraDada
