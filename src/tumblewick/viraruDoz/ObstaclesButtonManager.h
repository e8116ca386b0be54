// The button bar. It collects an info card for each obstacle that Minka passes, lets go of them
// again, and from then on holds the row of answers, which it builds anew whenever it is hidden.
//
// Its box is one place of that row. It starts the forest's manager, so it must come before it in
// the scene: a manager that started first would take the bar of an earlier game.
#pragma once

#include <deque>

#include "engine/scene/SceneSprite.h"

namespace tumblewick::viraruDoz {

class ForestObstacleButton;
class ViraruDozManager;

class ObstaclesButtonManager : public engine::SceneObject {
 public:
  static void describe(engine::Class<ObstaclesButtonManager>& type);

  /// The bar that started last; it outlives its scene.
  static inline std::shared_ptr<ObstaclesButtonManager> instance;

  /// The templates of the buttons of obstacle 1, 2 and so on.
  std::vector<std::string> buttonsInfo;

  /// Slides in the card of the obstacle of that number.
  void addTile(int tileNo);
  /// Lets go of the oldest card, if there is one. After the last, the answer row is built.
  void removeTile();

  bool get_visible() const { return _sp->visible; }
  /// Fades in, or vanishes at once. Half a second after that it is hidden again, and rebuilt.
  bool set_visible(bool isVisible);

  /// The numbers of the buttons that will be off in the next row.
  const std::vector<int>& get_history() const { return _history; }
  void saveSelectionToHistory(int obstacleNo) { _history.push_back(obstacleNo); }
  void clearHistory() { _history.clear(); }

 protected:
  void onStart() override;

 private:
  void prepareSequenceDisplay();
  void resetButtons();
  static std::vector<int> getRandomList(const ViraruDozManager& game);
  /// Reports a number without a template, and gives null.
  std::shared_ptr<ForestObstacleButton> createButton(int obstacleNo);

  engine::SpritePtr _sp = std::make_shared<engine::Sprite>();
  std::weak_ptr<ViraruDozManager> _manager;
  std::vector<int> _randomButtonsOrder;
  std::vector<int> _history;
  std::deque<engine::SpritePtr> _activeButtons;
};

}  // namespace tumblewick::viraruDoz
