// The scene actions about the vehicle of the race that is on, or of the last one. They work from
// any scene. Without a vehicle they do nothing, and run none of their sub-actions.
#pragma once

#include "engine/scene/Action.h"
#include "tumblewick/ziruraDada/CarGeometry.h"

namespace tumblewick::ziruraDada {

class EnableDisableCar : public engine::Action {
 public:
  static void describe(engine::Class<EnableDisableCar>& type);

  bool doEnable = true;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class GetActiveCar : public engine::ActionGroup {
 public:
  static void describe(engine::Class<GetActiveCar>& type);

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

/// The input must be an actor that has states named like the vehicle's.
class GetActiveWheeloInfos : public engine::Action {
 public:
  static void describe(engine::Class<GetActiveWheeloInfos>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

class IfActiveWheeloIs : public engine::Condition {
 public:
  static void describe(engine::Class<IfActiveWheeloIs>& type);

  SelectedWheelo wheelo = SelectedWheelo::Tumbo;

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick::ziruraDada
