/*
 * Checks the scene files of all packs, then the list of scenes in the configuration. For each file
 * it works out which packs would be loaded, parses the scene and hands it to checkScene. Faults
 * are collected as text, and repeats are dropped, since scenes that share a fragment report the
 * same line.
 */
#include "check/ContentCheck.h"

#include <algorithm>

#include <fmt/core.h>

#include "check/SceneCheck.h"
#include "engine/core/Problem.h"
#include "engine/scene/SceneFile.h"

namespace check {
namespace {

using namespace engine;
using Texts = std::vector<std::string>;

constexpr std::string_view titleScene = "loadMenuScene";
constexpr std::string_view sceneExtension = ".scene";

void addNew(Texts& texts, const Texts& more) {
  for (const std::string& text : more) {
    if (std::ranges::count(texts, text) == 0) texts.push_back(text);
  }
}

/// The title loads the packs that the rest of the game shares, and itself plays sounds of "common"
/// once it has them.
Texts packsLoadedFor(const ProjectConfig& config, const std::string& scene,
                     const std::string& homePack) {
  Texts packs{"bootstrap", "common"};
  // Packs are searched in this order, so a shared pack wins over the scene's own for an asset that
  // both hold.
  if (scene != titleScene) addNew(packs, {"menu"});
  addNew(packs, config.packsOf(scene));
  addNew(packs, {homePack});
  return packs;
}

Texts checkFile(const ProjectConfig& config, const ClassRegistry& classes, const ReadFile& read,
                const std::string& pack, const std::string& file) {
  // "race.scene" gives "race". The caller has already made sure of the extension, without which
  // the subtraction could wrap around.
  const std::string scene = file.substr(0, file.size() - sceneExtension.size());
  Packs packs(config, packsLoadedFor(config, scene, pack), read);
  try {
    // Pictures are not opened here, so each one is given an empty size.
    const auto info = parseScene(read(pack, file), file, [](const auto&) { return Size{}; });
    return checkScene(*info, classes, packs);
  } catch (const DataError& error) {
    // A scene that cannot be parsed yields this one fault, and the check goes on with the next
    // file.
    return {error.what()};
  }
}

}  // namespace

Texts checkContent(const ProjectConfig& config, const ClassRegistry& classes,
                   const ReadFile& read) {
  Texts faults;
  for (const std::string& pack : config.packNames()) {
    for (const FileRecord& file : *config.filesOf(pack)) {
      // A fault in a fragment turns up in every scene that includes it.
      if (file.name.ends_with(sceneExtension)) {
        addNew(faults, checkFile(config, classes, read, pack, file.name));
      }
    }
  }

  // The first pass sees just files that exist; this one finds scenes that are configured but have
  // no file in their packs.
  for (const std::string& scene : config.sceneNames()) {
    const Packs packs(config, config.packsOf(scene), read);
    const std::string file = scene + std::string(sceneExtension);
    if (!packs.holds(AssetKind::Data, file)) {
      faults.push_back(
          fmt::format("config/project.json: there is no {} in {}", file, packs.list()));
    }
  }
  return faults;
}

}  // namespace check
