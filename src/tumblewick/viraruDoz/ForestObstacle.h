// An obstacle on the course strip. It passes the strip's tile messages on to the manager, and asks
// for the road to stop when it has reached the middle of the scene unanswered. The strip makes it
// anew whenever its place comes near, so nothing that it knows outlasts one passage.
#pragma once

#include "tumblewick/GameObject.h"

namespace tumblewick::viraruDoz {

class ViraruDozManager;

/// A vehicle in the back lane is drawn over one that lies on the ground ("sol"), and behind a
/// standing object.
enum class ForestObstacleType { Sol, Objet };
constexpr auto namesOf(ForestObstacleType) {
  return engine::names("Sol", "Objet");
}

class ForestObstacle : public GameObject {
 public:
  static void describe(engine::Class<ForestObstacle>& type);

  int obstacleNo = 1;
  ForestObstacleType type = ForestObstacleType::Objet;
  std::string onDescribeObstacle;

  /// Shows the object or its empty place, and marks the obstacle as answered.
  void showObject(bool isShown);

 protected:
  void onStart() override;
  void onUpdate(double dt) override;

 private:
  void onEnterScene(ViraruDozManager& game);
  void onEnterInnerScene(ViraruDozManager& game);
  void onLeaveInnerScene(ViraruDozManager& game);
  void offsetObstacle(const ViraruDozManager& game);
  void highlight(bool isLit);
  void showState(std::string_view name);

  std::weak_ptr<ViraruDozManager> _manager;
  engine::Point _initLoc;
  bool _isVisible = false;
  bool _isDone = false;
  bool _isNewLocSet = false;
};

}  // namespace tumblewick::viraruDoz
