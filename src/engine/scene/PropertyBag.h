// Named values on an entity: the state of scene scripts. The keys "x", "y", "rotation", "scaleX",
// "scaleY", "anchorX", "anchorY" and "alpha" stand for those of the entity's sprite, if it has one.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/Entity.h"

namespace engine {

/// Absent, a number, a flag or a text.
using BagValue = std::variant<std::monostate, double, bool, std::string>;

inline bool isAbsent(const BagValue& value) {
  return value.index() == 0;
}

/// As a text widget shows it: "3", "true", or "" when absent.
std::string toText(const BagValue& value);

class PropertyBag : public Component {
 public:
  /// Emitted with the key, at every real change.
  Signal<std::string> changed;

  BagValue get(std::string_view key) const;
  void set(const std::string& key, BagValue value);

  /// The value in the nearest bag, on `from` or above it, that has one.
  static BagValue lookUp(const EntityPtr& from, std::string_view key);
  /// Makes `copy` what `lookUp` gives, and tells whether that changed it. Cheap when it did not.
  static bool refresh(BagValue& copy, const EntityPtr& from, std::string_view key);

 private:
  std::map<std::string, BagValue, std::less<>> _values;
};

}  // namespace engine
