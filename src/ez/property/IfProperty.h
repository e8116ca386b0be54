// Runs its sub-actions if a property compares true against a value. The nearest bag that has the
// property answers: the input's, then the scene's, then the global one. A property that none has
// counts as 0, and so equals false and the empty text.
#pragma once

#include <optional>
#include <string>

#include "ez/property/PropertyAction.h"

namespace ez {

class IfProperty : public engine::Condition {
 public:
  static void describe(engine::Class<IfProperty>& type);

  std::string property;
  IfOperator comparison = IfOperator::Equals;  ///< "operator" in scene files.
  PropertyType type = PropertyType::Number;
  std::string value;

  engine::BagValue find(const engine::EntityPtr& entity) const;

 protected:
  std::optional<bool> test(const engine::EntityPtr& input) override;

 private:
  std::optional<engine::BagValue> _value;  // Converted by the first run.
};

}  // namespace ez
