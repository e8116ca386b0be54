/*
 * Fills the global bag from two sources: the variables that a host function returns, and a fixed
 * table of flags. Both actions set the inherited `location` to Global before they call `getBag`,
 * because that property decides which bag they get. Each then writes entry by entry, so names that
 * its source does not hold keep their values.
 */
#include "tumblewick/actions/global/GlobalProperties.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/System.h"
#include "engine/host/Host.h"

namespace tumblewick {

namespace {

struct PropertyValue {
  const char* name;
  bool value;
};

// The starting state: "first time" flags are true and "has played" flags are false. A flag that is
// missing here is not reset by `SetGlobalProperties`.
constexpr auto initialFlags = std::to_array<PropertyValue>({
    {"isFirstTimeRNRace_diff", true},
    {"isFirstTimeRNRace_whel", true},
    {"isFirstTimeRNRace", true},
    {"RNRace_hasPlayedEasy", false},
    {"RNRace_hasPlayedMedium", false},
    {"RNRace_hasPlayedHard", false},
    {"RNRace_useNewTrack", true},

    {"isFirstTimeARepair_diff", true},
    {"isFirstTimeARepair", true},
    {"ARepair_hasPlayedEasy", false},
    {"ARepair_hasPlayedMedium", false},
    {"ARepair_hasPlayedHard", false},

    {"isFirstTimeFRun_diff", true},
    {"isFirstTimeFRun", true},
    {"FRun_hasPlayedEasy", false},
    {"FRun_hasPlayedMedium", false},
    {"FRun_hasPlayedHard", false},
});

// Every number becomes a double, so 3 is stored as 3.0, and null becomes an empty value. Text is
// taken as it is, without the quotes that `dump` would add; an array such as [1,2] becomes the
// text "[1,2]".
engine::BagValue toBagValue(const nlohmann::ordered_json& value) {
  if (value.is_null()) return {};
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void ConvertKitVarsToGlobalProp::describe(engine::Class<ConvertKitVarsToGlobalProp>& type) {
  type.path("tumblewick.actions.global.ConvertKitVarsToGlobalProp",
            "Copies the host's variables into the global bag.")
      .extends<ez::PropertyAction>();
  type.property("getterFunctionName", &ConvertKitVarsToGlobalProp::getterFunctionName,
                "The host's function that gives them.");
}

void ConvertKitVarsToGlobalProp::onRun(const engine::EntityPtr& input) {
  const auto variables = engine::System::current().page().call(getterFunctionName, {});
  location = ez::PropertyLocation::Global;
  const auto bag = getBag(input);
  // `items()` would also go through an array, with the indexes as keys, so anything but an object
  // is turned away first.
  if (!variables.is_object()) return;
  for (const auto& field : variables.items()) bag->set(field.key(), toBagValue(field.value()));
}

void SetGlobalProperties::describe(engine::Class<SetGlobalProperties>& type) {
  type.path("tumblewick.actions.global.SetGlobalProperties",
            "Resets the games' first-time and has-played flags in the global bag.")
      .extends<ez::PropertyAction>();
}

void SetGlobalProperties::onRun(const engine::EntityPtr& input) {
  location = ez::PropertyLocation::Global;
  const auto bag = getBag(input);
  // Overwrites what the games have stored under these names since the last reset.
  for (const PropertyValue& flag : initialFlags) bag->set(flag.name, flag.value);
}

}  // namespace tumblewick
