// What the built packs hold, as far as the check needs to know. It goes by the configuration's file
// records, and opens only scenes and movie libraries.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ProjectConfig.h"
#include "engine/display/MovieLibrary.h"
#include "engine/host/Host.h"

namespace check {

/// Gives the bytes of a pack's file, or throws.
using ReadFile = std::function<std::string(const std::string& pack, const std::string& file)>;

/// The packs that are loaded while one scene runs, in the order in which they are searched.
class Packs {
 public:
  Packs(engine::ProjectConfig config, std::vector<std::string> names, ReadFile read);

  /// Names are those that the asset manager takes.
  bool holds(engine::AssetKind kind, const std::string& name) const;
  /// Null when there is none. Throws a `DataError` for a malformed one.
  std::shared_ptr<const engine::MovieLibrary> movies(const std::string& libraryFolder);

  /// Whether a change to that scene would find it: in packs of its own, or in these.
  bool leadsTo(const std::string& scene) const;

  /// "bootstrap, common, menu", for error messages.
  std::string list() const;

 private:
  std::optional<std::string> packWith(engine::AssetKind kind, const std::string& name) const;

  engine::ProjectConfig _config;
  std::vector<std::string> _names;
  ReadFile _read;
  std::map<std::string, std::shared_ptr<const engine::MovieLibrary>> _movies;
};

}  // namespace check
