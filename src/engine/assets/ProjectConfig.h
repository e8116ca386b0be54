// The project's settings, as the build embeds them: the size of the stage, the packs that each
// scene needs and the files that each pack holds. A cheap value that never changes.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Geometry.h"

namespace engine {

struct FileRecord {
  std::string name;  ///< Its path inside the pack, with the extension.
  std::size_t bytes = 0;
  std::string md5;
};

class ProjectConfig {
 public:
  /// The scale mode in which the whole stage is scaled and centred. In any other, each scene fits
  /// itself.
  static constexpr int scaleWholeStage = 1;

  /// Only "width" and "height" are required. Throws a `DataError`.
  static ProjectConfig parse(std::string_view json);

  /// The value under a key, or null.
  const nlohmann::ordered_json* find(std::string_view key) const;

  Size designSize() const { return _designSize; }
  /// The most that is ever visible, in design pixels; the design size unless given.
  Size maxSize() const { return _maxSize; }
  int scaleMode() const { return _scaleMode; }
  bool fullscreen() const { return _fullscreen; }
  /// Empty when there is none.
  const std::string& analyticsId() const { return _analyticsId; }

  /// Empty for a scene that is not listed.
  std::vector<std::string> packsOf(std::string_view scene) const;
  /// Null for a pack that is not listed.
  const std::vector<FileRecord>* filesOf(std::string_view pack) const;

  /// In alphabetical order.
  std::vector<std::string> sceneNames() const;
  std::vector<std::string> packNames() const;

 private:
  ProjectConfig() = default;

  std::shared_ptr<const nlohmann::ordered_json> _record;
  Size _designSize;
  Size _maxSize;
  int _scaleMode = scaleWholeStage;
  bool _fullscreen = false;
  std::string _analyticsId;
  std::map<std::string, std::vector<std::string>, std::less<>> _scenes;
  std::map<std::string, std::vector<FileRecord>, std::less<>> _packs;
};

}  // namespace engine
