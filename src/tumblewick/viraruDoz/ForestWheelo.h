// Rollo or Minka: a child of the course strip that drives along it at its own speed. At the road's
// speed it keeps its place on screen. Its look follows the sign of its speed; its lane and its
// depth are the manager's business.
#pragma once

#include "tumblewick/GameObject.h"

namespace tumblewick::viraruDoz {

enum class ForestWheeloName { Rollo, Minka };
constexpr auto namesOf(ForestWheeloName) {
  return engine::names("Rollo", "Minka");
}

/// Also the names of its visual states.
enum class ForestWheeloState { Forward, Reverse, Idle };
constexpr auto namesOf(ForestWheeloState) {
  return engine::names("Forward", "Reverse", "Idle");
}

class ForestWheelo : public GameObject {
 public:
  static void describe(engine::Class<ForestWheelo>& type);

  ForestWheeloName wheeloName = ForestWheeloName::Rollo;
  std::string onStartMoving;
  std::string onBrake;
  std::string onZigZag;

  /// Pixels per second, positive to the right.
  engine::AnimatedValue speed;

  /// Its y on the strip. It must have started.
  engine::AnimatedValue& lane() const { return _sp->y; }

 protected:
  void onStart() override;
  void onUpdate(double dt) override;

 private:
  void onSpeedChange(double newVal, double oldVal);
  void updateAnimState();

  ForestWheeloState _state = ForestWheeloState::Idle;
  double _internalSpeed = 0;
};
using WheeloPtr = std::shared_ptr<ForestWheelo>;

}  // namespace tumblewick::viraruDoz
