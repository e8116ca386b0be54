/*
 * Turns each line of text into a call on the driver, and the outcome into a line of JSON. `run`
 * finds the first word in `commandTable`; the handler there takes its parameters from `Arguments`
 * and writes its own fields. `serve` adds these to the fields that all answers share. Misuse or a
 * `std::runtime_error` from a handler becomes an `error` field, and the loop goes on.
 */
#include "drive/Protocol.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Text.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// What follows a command's name.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : _rest(engine::trimmed(text)) {}

  bool isEmpty() const { return _rest.empty(); }

  std::string word() {
    // With no blank left, the search gives `npos`; the minimum turns that into the length, so the
    // second `substr` yields an empty rest and does not throw.
    const auto end = std::min(_rest.find_first_of(" \t"), _rest.size());
    const std::string taken(_rest.substr(0, end));
    _rest = engine::trimmed(_rest.substr(end));
    return taken;
  }

  double number() {
    const auto number = engine::exactNumber(word());
    require(number && std::isfinite(*number));
    return *number;
  }

  /// The last argument, which may hold spaces.
  std::string rest() {
    require(!isEmpty());
    return std::string(std::exchange(_rest, {}));
  }

  engine::Point lastPoint() {
    // Braces evaluate from left to right, so the first number is x. A call in parentheses would
    // not promise that order.
    const engine::Point point{number(), number()};
    require(isEmpty());
    return point;
  }

  // Kept apart from `std::runtime_error`, so that `run` can answer it with the command's usage.
  struct Misuse {};
  static void require(bool condition) {
    if (!condition) throw Misuse();
  }

 private:
  // Points into the text given to the constructor, which must outlive this object.
  std::string_view _rest;
};

/// A whole number shows as one.
Json toJson(double number) {
  // Below this limit a whole double converts to an integer without loss or overflow. So 3.0 shows
  // as 3, while 2.5 and 1e15 stay doubles.
  constexpr double largestExact = 1e15;
  const bool isWhole = number == std::trunc(number) && std::abs(number) < largestExact;
  return isWhole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

Json toJson(const engine::BagValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return toJson(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

Json toJson(const Object& object) {
  const engine::Rect& box = object.box;
  return {{"name", object.name},
          {"class", object.classPath},
          {"x", toJson(object.x)},
          {"y", toJson(object.y)},
          {"rotation", toJson(object.rotation)},
          {"scaleX", toJson(object.scaleX)},
          {"scaleY", toJson(object.scaleY)},
          {"alpha", toJson(object.alpha)},
          {"state", object.state},
          {"box", {toJson(box.x), toJson(box.y), toJson(box.width), toJson(box.height)}},
          {"visible", object.visible},
          {"pressable", object.pressable}};
}

void step(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  constexpr double mostFrames = 1e9;
  constexpr double fewestFramesPerSecond = 0.001;
  const double frames = arguments.number();
  const double rate = arguments.isEmpty() ? Driver::usualFramesPerSecond : arguments.number();
  // Checked before the cast, since converting a negative or too large double to an unsigned
  // integer is undefined. `step 10 30` passes and plays a third of a second; `step 1.5` is
  // refused.
  Arguments::require(arguments.isEmpty() && frames >= 0 && frames <= mostFrames &&
                     frames == std::trunc(frames) && rate >= fewestFramesPerSecond);
  driver.step(static_cast<std::uint64_t>(frames), rate);
}

// The method is a template argument, so each instance is a plain function that fits
// `Command::run`.
template <void (Driver::*act)(engine::Point)>
void point(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  (driver.*act)(arguments.lastPoint());
}

void get(Driver& driver, Arguments& arguments, Json& answer) {
  answer["value"] = toJson(driver.get(arguments.rest()));
}

void tree(Driver& driver, Arguments& arguments, Json& answer) {
  Arguments::require(arguments.isEmpty());
  // The reference holds only while no other key is added to `answer`, as an ordered object may
  // move its values when it grows.
  Json& objects = answer["objects"] = Json::array();
  for (const Object& object : driver.tree()) objects.push_back(toJson(object));
}

void shot(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  driver.shot(arguments.rest());
}

struct Command {
  std::string_view name;
  std::string_view parameters;
  void (*run)(Driver& driver, Arguments& arguments, Json& answer);
};

// The size must match the rows. A spare entry would have an empty name, which a blank line would
// match, and a null `run`.
constexpr std::array<Command, 7> commandTable{{
    {"step", " N [HZ]", step},
    {"down", " X Y", point<&Driver::down>},
    {"move", " X Y", point<&Driver::move>},
    {"up", " X Y", point<&Driver::up>},
    {"get", " KEY", get},
    {"tree", "", tree},
    {"shot", " FILE", shot},
}};

/// Gives what the command adds to its answer.
Json run(Driver& driver, std::string_view line) {
  Arguments arguments(line);
  const std::string name = arguments.word();
  const auto* command = std::ranges::find(commandTable, name, &Command::name);
  if (command == commandTable.end()) return {{"error", "no command " + engine::inQuotes(name)}};
  try {
    // Local to the attempt, so whatever a handler wrote before it threw is dropped and only the
    // error is answered.
    Json added = Json::object();
    command->run(driver, arguments, added);
    return added;
  } catch (const Arguments::Misuse&) {
    return {{"error", "usage: " + name + std::string(command->parameters)}};
  } catch (const std::runtime_error& error) {
    return {{"error", error.what()}};
  }
}

}  // namespace

void serve(Driver& driver, std::istream& commands, std::ostream& answers) {
  for (std::string line; std::getline(commands, line);) {
    // Runs before the answer is built, so the frame, scenes, messages and sounds are those after
    // the command. The exchanges empty both lists, so each entry is reported once.
    const Json added = run(driver, line);
    Json answer{{"frame", driver.frame()},
                {"scenes", driver.scenes()},
                {"messages", std::exchange(driver.messages, {})},
                {"sounds", std::exchange(driver.sounds, {})}};
    answer.update(added);
    // Text that is not valid UTF-8 is replaced, where the default would throw. `std::endl`
    // flushes, so a program waiting at the other end of a pipe gets its answer at once.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace drive
