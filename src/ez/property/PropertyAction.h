// The base of the actions that write into a property bag: it chooses the bag, makes it if need be,
// and stores what `getValue` gives under `property`.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Action.h"
#include "engine/scene/PropertyBag.h"
#include "ez/property/Comparison.h"

namespace ez {

enum class PropertyLocation { Global, Scene, Target };
constexpr auto namesOf(PropertyLocation) {
  return engine::names("Global", "Scene", "Target");
}

enum class PropertyType { Number, Boolean, String };
constexpr auto namesOf(PropertyType) {
  return engine::names("Number", "Boolean", "String");
}

class PropertyAction : public engine::Action {
 public:
  static void describe(engine::Class<PropertyAction>& type);

  /// A number is the one that the text begins with, or 0. Only "", "0" and "false" are false.
  static engine::BagValue convert(PropertyType type, std::string_view text);

  std::string property;
  PropertyLocation location = PropertyLocation::Scene;

 protected:
  void onRun(const engine::EntityPtr& input) override;

  /// The entity whose bag `location` means; a disposed one where there is none.
  virtual engine::EntityPtr getScope(const engine::EntityPtr& input) const;
  virtual engine::BagValue getValue(const engine::EntityPtr& input,
                                    const engine::BagValue& currentValue);

  /// The scope's own bag, made if it has none. Never null.
  std::shared_ptr<engine::PropertyBag> getBag(const engine::EntityPtr& input) const;
};

}  // namespace ez
