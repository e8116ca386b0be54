/*
 * Stores named values for an entity and passes the sprite keys through to its sprite, so those are
 * never kept twice. `get` and `set` work on one entity alone, while `lookUp` and `refresh` climb
 * through its parents to the nearest bag with a value.
 */
#include "engine/scene/PropertyBag.h"

#include <array>

#include "engine/core/Text.h"
#include "engine/display/Sprite.h"

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, AnimatedValue Sprite::*>, 8> spriteKeys = {{
    {"x", &Sprite::x},
    {"y", &Sprite::y},
    {"rotation", &Sprite::rotation},
    {"scaleX", &Sprite::scaleX},
    {"scaleY", &Sprite::scaleY},
    {"anchorX", &Sprite::anchorX},
    {"anchorY", &Sprite::anchorY},
    {"alpha", &Sprite::alpha},
}};

/// The value of the entity's sprite that the key stands for, or null.
std::shared_ptr<AnimatedValue> spriteValue(const Entity& entity, std::string_view key) {
  for (const auto& [name, member] : spriteKeys) {
    if (name != key) continue;
    // The pointer shares ownership of the whole sprite, so the value stays valid while the caller
    // holds it. Without a sprite the key falls through to null and is stored like any other.
    if (const auto sprite = entity.get<Sprite>()) return {sprite, &(*sprite.*member)};
  }
  return nullptr;
}

}  // namespace

std::string toText(const BagValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return numberText(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

BagValue PropertyBag::get(std::string_view key) const {
  if (const auto animated = spriteValue(*entity(), key)) return animated->get();
  const auto found = _values.find(key);
  return found == _values.end() ? BagValue() : found->second;
}

void PropertyBag::set(const std::string& key, BagValue value) {
  if (value == get(key)) return;
  if (const auto animated = spriteValue(*entity(), key)) {
    // A sprite value can only be a number, so other kinds go through their text. One that yields
    // no number is dropped without a signal.
    const auto number = leadingNumber(toText(value));
    if (!number) return;
    animated->set(*number);
  } else {
    _values[key] = std::move(value);
  }
  changed.emit(key);
}

BagValue PropertyBag::lookUp(const EntityPtr& from, std::string_view key) {
  BagValue value;
  refresh(value, from, key);
  return value;
}

bool PropertyBag::refresh(BagValue& copy, const EntityPtr& from, std::string_view key) {
  // Comparing first spares the copy of a text that has not changed.
  const auto take = [&copy](const BagValue& value) {
    const bool differs = copy != value;
    if (differs) copy = value;
    return differs;
  };
  for (auto at = from; at; at = at->parent()) {
    const auto bag = at->get<PropertyBag>();
    if (!bag) continue;
    // The sprite counts only on an entity that has a bag, and there it ends the climb.
    if (const auto animated = spriteValue(*at, key)) return take(animated->get());
    const auto found = bag->_values.find(key);
    // A key that was set to absent does not hide a value higher up.
    if (found != bag->_values.end() && !isAbsent(found->second)) return take(found->second);
  }
  return take({});
}

}  // namespace engine
