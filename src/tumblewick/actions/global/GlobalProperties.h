// The two actions with which the title fills the global bag. Both write there whatever `location`
// says.
#pragma once

#include <string>

#include "ez/property/PropertyAction.h"

namespace tumblewick {

/// Copies the host's variables. One that is neither number, flag nor text is stored as its JSON.
class ConvertKitVarsToGlobalProp : public ez::PropertyAction {
 public:
  static void describe(engine::Class<ConvertKitVarsToGlobalProp>& type);

  std::string getterFunctionName = "getKitVars";

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

/// Sets the games' first-time and has-played flags as they are before anything has been played.
class SetGlobalProperties : public ez::PropertyAction {
 public:
  static void describe(engine::Class<SetGlobalProperties>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
