/*
 * Answers questions about a set of packs by searching the configuration's file records, pack by
 * pack. Files themselves are read for movie libraries alone, which are parsed once and then kept.
 */
#include "check/Packs.h"

#include <fmt/format.h>

#include "engine/assets/AssetPack.h"

namespace check {

using namespace engine;

Packs::Packs(ProjectConfig config, std::vector<std::string> names, ReadFile read)
    : _config(std::move(config)), _names(std::move(names)), _read(std::move(read)) {}

bool Packs::holds(AssetKind kind, const std::string& name) const {
  return packWith(kind, name).has_value();
}

std::shared_ptr<const MovieLibrary> Packs::movies(const std::string& libraryFolder) {
  // An unknown folder leaves a null entry, which is also the answer. The reference lets the parsed
  // library go straight into the map, so a later call does not read it again.
  auto& library = _movies[libraryFolder];
  const std::string file = libraryFolder + "/library.json";
  if (const auto pack = packWith(AssetKind::Data, file); pack && !library) {
    // The check needs symbols and cues, not pictures, so the textures are null.
    library = MovieLibrary::parse(_read(*pack, file), [](const auto&) { return TexturePtr(); });
  }
  return library;
}

bool Packs::leadsTo(const std::string& scene) const {
  return !_config.packsOf(scene).empty() || holds(AssetKind::Data, scene + ".scene");
}

std::string Packs::list() const {
  return fmt::format("{}", fmt::join(_names, ", "));
}

std::optional<std::string> Packs::packWith(AssetKind kind, const std::string& name) const {
  // The first pack that holds the asset wins, so the order of the names matters.
  for (const std::string& pack : _names) {
    const auto* files = _config.filesOf(pack);
    if (files == nullptr) continue;
    for (const FileRecord& file : *files) {
      if (AssetPack::kindOf(file.name) == kind && AssetPack::nameOf(file.name) == name) return pack;
    }
  }
  return std::nullopt;
}

}  // namespace check
