#include "engine/host/Storage.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = Storage::Json;

/// Copying and writing JSON recurse, so a deeper file is refused before it can exhaust the stack.
constexpr int deepestNesting = 64;

std::optional<Json> parseRecords(const std::string& bytes) {
  struct TooDeep : std::exception {};
  const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
    if (depth > deepestNesting) throw TooDeep();
    return true;
  };
  try {
    Json records = Json::parse(bytes, limitDepth);
    if (!records.is_object()) return std::nullopt;
    return records;
  } catch (const TooDeep&) {
    return std::nullopt;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

PromiseOf<Json> Storage::get(const std::string& key, const Json& fallback) {
  PromiseOf<Json> promise;
  if (const auto records = readRecords()) {
    promise.succeed(records->contains(key) ? records->at(key) : fallback);
  } else {
    promise.fail("the save file cannot be read");
  }
  return promise;
}

Promise Storage::set(const std::string& key, const Json& record) {
  Json records = readRecords().value_or(Json::object());
  records[key] = record;

  if (_standing == Standing::NeedsCopy) {
    if (!_file.keepCopy()) return Promise::failed("the old save file cannot be kept");
    _standing = Standing::Copied;
  }
  constexpr int indent = 2;
  if (!_file.write(records.dump(indent, ' ', false, Json::error_handler_t::replace) + '\n')) {
    return Promise::failed("the save file cannot be written");
  }
  _standing = Standing::Trusted;
  return Promise::succeeded();
}

void Storage::keepCopyBeforeOverwriting() {
  // One copy is enough, however many writes fail after it.
  if (_standing == Standing::Trusted) _standing = Standing::NeedsCopy;
}

std::optional<Json> Storage::readRecords() {
  const auto contents = _file.read();
  if (std::holds_alternative<SaveFile::Missing>(contents)) return Json::object();
  const auto* bytes = std::get_if<std::string>(&contents);
  auto records = bytes != nullptr ? parseRecords(*bytes) : std::nullopt;
  // This stands even if a later read succeeds: the caller may have gone on without its record.
  if (!records) keepCopyBeforeOverwriting();
  return records;
}

}  // namespace engine
