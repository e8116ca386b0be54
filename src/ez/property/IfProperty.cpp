/*
 * Decides whether the group's sub-actions run: `find` fetches the property for the input, and
 * `test` sets it against the converted `value`.
 */
#include "ez/property/IfProperty.h"

#include "ez/EzApp.h"

namespace ez {

using namespace engine;

void IfProperty::describe(Class<IfProperty>& type) {
  type.path("ez.property.IfProperty",
            "Runs its sub-actions if a property, looked up from its input upward, compares true.")
      .extends<ActionGroup>();
  type.property("property", &IfProperty::property, "The key to test; a missing one counts as 0.");
  type.property("operator", &IfProperty::comparison, "With the property on its left.");
  type.property("type", &IfProperty::type, "What `value` is read as.");
  type.property("value", &IfProperty::value, "The value on the operator's right.");
}

BagValue IfProperty::find(const EntityPtr& entity) const {
  // An empty key doesn't skip the test: the absent value still goes into the comparison, as 0.
  if (property.empty()) return {};
  const BagValue found = PropertyBag::lookUp(entity, property);
  // A covered scene is off the tree, yet a sequence that it had begun runs on.
  return isAbsent(found) && !entity->isUnderRoot() ? globalBag(entity)->get(property) : found;
}

std::optional<bool> IfProperty::test(const EntityPtr& input) {
  // Converted once and kept, so a later change to `type` or `value` has no effect on this action.
  if (!_value) _value = PropertyAction::convert(type, value);
  return holds(comparison, compareValues(find(input), *_value));
}

}  // namespace ez
