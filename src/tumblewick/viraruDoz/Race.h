// The last drive, which is the child's reward: both vehicles dash through the rebuilt course, one
// behind the other, wobbling between the obstacles. Nobody wins it and nobody can lose it.
#pragma once

#include "engine/core/TimedScript.h"
#include "tumblewick/viraruDoz/Run.h"

namespace tumblewick::viraruDoz {

class Race : public Run {
 public:
  using Run::Run;

  /// Lines the vehicles up, through an iris, and sends them off.
  void begin();

  void onViraruDozEvent(ViraruDozEvent event) override;
  void onCourseEnd() override;

  /// An endless swing about the present value, of a size and a rhythm that are drawn here.
  static engine::StepPtr wobble(const engine::AnimatedRef& lane);

 private:
  void lineUp();
  void start();
  void dodge();
  void backToMiddle();
  void startWobbling() const;
  void stopWobbling() const;
  const WheeloPtr& leader() const;
  const WheeloPtr& second() const { return leader() == minka() ? rollo() : minka(); }
};

}  // namespace tumblewick::viraruDoz
