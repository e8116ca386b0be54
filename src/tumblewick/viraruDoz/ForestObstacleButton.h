// The picture of an obstacle in the bar: an info card while Minka shows the course, and afterwards
// an answer button, which is off if it has been picked. Its look is decided once, when it starts.
#pragma once

#include "tumblewick/GameObject.h"

namespace tumblewick::viraruDoz {

class ForestObstacleButton : public GameObject {
 public:
  static void describe(engine::Class<ForestObstacleButton>& type);

  int obstacleNo = 1;
  std::string onShowButtonWhileSetup;
  std::string onHideButtonWhileTravelling;

 protected:
  void onStart() override;

 private:
  bool wasPicked() const;
};

}  // namespace tumblewick::viraruDoz
