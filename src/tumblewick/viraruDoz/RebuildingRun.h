// The second drive: Rollo stops at each empty place until the child has picked what stood there.
// After a wrong pick he backs up until the place is out of sight, and comes at it again. After a
// right one it is the scene's script that sets the road going.
#pragma once

#include "tumblewick/viraruDoz/Run.h"

namespace tumblewick::viraruDoz {

class RebuildingRun : public Run {
 public:
  using Run::Run;

  /// Goes back to the start of the course, through an iris.
  void begin();

  void onViraruDozEvent(ViraruDozEvent event) override;
  void onTileOutOfSight();
  void onCourseEnd() override;

 private:
  void stopForAnswer();
  void acceptPick();
  void backUp();
  void joinMinka();
  int obstacleCount() const;
  /// Every obstacle has made her change lane, from the front one.
  bool isMinkaInFrontLane() const { return obstacleCount() % 2 == 0; }
  bool isBackingUp() const;
};

}  // namespace tumblewick::viraruDoz
