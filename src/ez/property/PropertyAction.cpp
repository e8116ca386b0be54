/*
 * Writes one key of a bag in a fixed order: find the scope's entity, get or make its bag, read the
 * present value, and store what `getValue` makes of it. Subclasses supply `getValue` and may
 * override the scope.
 */
#include "ez/property/PropertyAction.h"

#include "engine/core/Text.h"
#include "ez/EzApp.h"
#include "ez/EzScene.h"
#include "ez/Nearest.h"

namespace ez {

using namespace engine;

void PropertyAction::describe(Class<PropertyAction>& type) {
  type.path("ez.property.PropertyAction", "Writes one key of a property bag.")
      .extends<Action>()
      .hidden();
  type.property("property", &PropertyAction::property, "The key to write.");
  type.property("location", &PropertyAction::location,
                "Whose bag: the application's, the scene's or the input's.");
}

BagValue PropertyAction::convert(PropertyType type, std::string_view text) {
  // More lenient than `toNumber`: "12px" gives 12 here, but not-a-number there.
  if (type == PropertyType::Number) return leadingNumber(text).value_or(0);
  if (type == PropertyType::Boolean) return isTruthy(text);
  return std::string(text);
}

void PropertyAction::onRun(const EntityPtr& input) {
  // Checked before `getBag`, so that an empty key doesn't leave a new bag behind.
  if (property.empty()) return;
  const auto bag = getBag(input);
  bag->set(property, getValue(input, bag->get(property)));
}

EntityPtr PropertyAction::getScope(const EntityPtr& input) const {
  // The application and the scene are looked for from the action's own entity, whatever the input
  // is.
  if (location == PropertyLocation::Global) return holderOf<EzApp>(scriptEntity());
  if (location == PropertyLocation::Scene) return holderOf<EzScene>(scriptEntity());
  return input;
}

BagValue PropertyAction::getValue(const EntityPtr& /*input*/, const BagValue& /*currentValue*/) {
  return {};
}

std::shared_ptr<PropertyBag> PropertyAction::getBag(const EntityPtr& input) const {
  return getScope(input)->getOrAdd<PropertyBag>();
}

}  // namespace ez
