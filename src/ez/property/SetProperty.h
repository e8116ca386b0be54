// Stores a number, a flag or a text in a property bag.
#pragma once

#include <optional>
#include <string>

#include "ez/property/PropertyAction.h"

namespace ez {

class SetProperty : public PropertyAction {
 public:
  static void describe(engine::Class<SetProperty>& type);

  PropertyType type = PropertyType::Number;
  std::string value;

 protected:
  engine::BagValue getValue(const engine::EntityPtr& input,
                            const engine::BagValue& currentValue) override;

 private:
  std::optional<engine::BagValue> _value;  // Converted by the first run.
};

}  // namespace ez
