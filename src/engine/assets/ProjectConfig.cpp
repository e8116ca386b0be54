/*
 * Reads the configuration's JSON once into typed fields and sorted maps, from which the queries
 * are answered. `parse` also keeps the whole document, shared and constant, so that `find` can
 * reach keys that have no field of their own. JSON errors leave `parse` as a `DataError`.
 */
#include "engine/assets/ProjectConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

DataError malformed(const std::string& reason) {
  return DataError("project configuration: " + reason);
}

template <typename Map>
std::vector<std::string> keysOf(const Map& map) {
  // The order is that of the map, so names come out sorted although the JSON type keeps the
  // document's order.
  std::vector<std::string> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

std::vector<FileRecord> readFiles(const Json& records) {
  std::vector<FileRecord> files;
  for (const Json& record : records) {
    // A missing "name" or "bytes" throws a JSON exception, which `parse` converts; a missing "md5"
    // becomes an empty string.
    files.push_back({record.at("name").get<std::string>(), record.at("bytes").get<std::size_t>(),
                     record.value("md5", "")});
  }
  return files;
}

}  // namespace

ProjectConfig ProjectConfig::parse(std::string_view json) {
  ProjectConfig config;
  try {
    config._record = std::make_shared<const Json>(Json::parse(json));
    const Json& record = *config._record;
    const Size design{record.at("width").get<double>(), record.at("height").get<double>()};
    if (Rect::of(design).isEmpty()) throw malformed("the stage has no size");

    config._designSize = design;
    // Each side falls back separately: a 960 by 640 design with only "maxWidth" 1136 gives 1136 by
    // 640.
    config._maxSize = {record.value("maxWidth", design.width),
                       record.value("maxHeight", design.height)};
    config._scaleMode = record.value("scaleMode", scaleWholeStage);
    config._fullscreen = record.value("fullscreen", false);
    config._analyticsId = record.value("analytics_id", "");

    const Json scenes = record.value("scenes", Json::object());
    // A value that is not an array of strings throws here and is reported as malformed.
    for (const auto& scene : scenes.items()) scene.value().get_to(config._scenes[scene.key()]);
    const Json packs = record.value("assets", Json::object());
    for (const auto& pack : packs.items()) config._packs[pack.key()] = readFiles(pack.value());
  } catch (const Json::exception& error) {
    throw malformed(error.what());
  }
  return config;
}

const Json* ProjectConfig::find(std::string_view key) const {
  const auto found = _record->find(key);
  // The pointer leads into the shared document and lasts while some copy of this configuration
  // does. A key whose value is JSON null still gives a non-null pointer.
  return found != _record->end() ? &*found : nullptr;
}

std::vector<std::string> ProjectConfig::packsOf(std::string_view scene) const {
  const auto found = _scenes.find(scene);
  return found != _scenes.end() ? found->second : std::vector<std::string>();
}

const std::vector<FileRecord>* ProjectConfig::filesOf(std::string_view pack) const {
  const auto found = _packs.find(pack);
  // Points into this object's own map. Null means unlisted, while a listed pack without files
  // gives an empty vector; `AssetManager::load` relies on the difference.
  return found != _packs.end() ? &found->second : nullptr;
}

std::vector<std::string> ProjectConfig::sceneNames() const {
  return keysOf(_scenes);
}

std::vector<std::string> ProjectConfig::packNames() const {
  return keysOf(_packs);
}

}  // namespace engine
