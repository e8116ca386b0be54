/*
 * Supplies the value that the base class writes: `value` converted by `type`, whatever the key
 * held before.
 */
#include "ez/property/SetProperty.h"

namespace ez {

using namespace engine;

void SetProperty::describe(Class<SetProperty>& type) {
  type.path("ez.property.SetProperty", "Stores a value in a property bag.")
      .extends<PropertyAction>();
  type.property("type", &SetProperty::type, "What `value` is read as.");
  type.property("value", &SetProperty::value, "The value to store.");
}

BagValue SetProperty::getValue(const EntityPtr& /*input*/, const BagValue& /*currentValue*/) {
  // Later runs reuse the first conversion, even if the fields have changed since.
  if (!_value) _value = convert(type, value);
  return *_value;
}

}  // namespace ez
