// The first drive: both vehicles come in, then Minka zigzags through the course to show it, and
// stops beyond the finish line. Rollo stays behind.
#pragma once

#include "tumblewick/viraruDoz/Run.h"

namespace tumblewick::viraruDoz {

class DemonstrationRun : public Run {
 public:
  using Run::Run;

  void driveIn();
  void setOff();

  void onViraruDozEvent(ViraruDozEvent event) override;
  void onCourseEnd() override;

 private:
  void zigzag();
};

}  // namespace tumblewick::viraruDoz
