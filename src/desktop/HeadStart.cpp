/*
 * Starts a decode for each picture in a scene's packs and keeps the futures by path, until `take`
 * removes one and waits for it.
 */
#include "desktop/HeadStart.h"

#include "desktop/PictureFile.h"
#include "engine/assets/AssetPack.h"
#include "engine/display/Stage.h"

namespace desktop {

void HeadStart::begin(const std::filesystem::path& assets, const engine::ProjectConfig& config,
                      std::string_view scene, engine::Size stagePixels) {
  // A stage of its own gives the scale before the game's stage exists; the shrink factor follows
  // from it.
  engine::Stage stage(config);
  stage.resize(stagePixels);
  const auto decode = [scale = stage.scale()](const std::filesystem::path& path) {
    const PictureFile file(path);
    const int shrink = file.shrinkFor(scale);
    return Decoded{shrink, file.decode(shrink)};
  };

  const std::scoped_lock lock(_mutex);
  for (const std::string& pack : config.packsOf(scene)) {
    const auto* files = config.filesOf(pack);
    if (files == nullptr) continue;
    for (const engine::FileRecord& file : *files) {
      if (engine::AssetPack::kindOf(file.name) != engine::AssetKind::Picture) continue;
      const auto path = assets / pack / file.name;
      // The policy makes decoding start now on another thread, not when the result is asked for.
      _pictures[path] = std::async(std::launch::async, decode, path);
    }
  }
}

std::optional<Bitmap> HeadStart::take(const std::filesystem::path& file, int shrink) {
  std::unique_lock lock(_mutex);
  auto begun = _pictures.extract(file);
  // Waiting under the lock would hold up threads that want other pictures.
  lock.unlock();
  if (begun.empty()) return std::nullopt;

  Decoded decoded = begun.mapped().get();
  // A picture decoded for another scale is dropped, and the caller gets nothing.
  if (decoded.shrink != shrink) return std::nullopt;
  return std::move(decoded.bitmap);
}

}  // namespace desktop
