// The comparisons that conditional groups offer to scene scripts.
#pragma once

#include <compare>

#include "engine/core/Enum.h"
#include "engine/scene/PropertyBag.h"

namespace ez {

enum class IfOperator {
  Equals,
  NotEquals,
  LessThan,
  LessThanOrEquals,
  GreaterThan,
  GreaterThanOrEquals,
};
constexpr auto namesOf(IfOperator) {
  return engine::names("Equals", "NotEquals", "LessThan", "LessThanOrEquals", "GreaterThan",
                       "GreaterThanOrEquals");
}

/// Whether two things stand as the operator says: `holds(IfOperator::LessThan, left <=> right)`.
/// Of two that have no order, only `NotEquals` holds.
bool holds(IfOperator comparison, std::partial_ordering order);

/// An absent value counts as 0 and a flag as 1 or 0. A text that is neither blank nor wholly a
/// number gives not-a-number, which has no order with anything.
double toNumber(const engine::BagValue& value);

/// Two texts are ordered by their UTF-16 code units. All else is compared as numbers.
std::partial_ordering compareValues(const engine::BagValue& left, const engine::BagValue& right);

}  // namespace ez
