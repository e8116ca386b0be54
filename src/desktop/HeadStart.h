// Decodes the first scene's pictures while the window is still opening, which takes longer than
// they do. The reader then finds them ready when it is asked for them.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>

#include "desktop/Bitmap.h"
#include "engine/assets/ProjectConfig.h"

namespace desktop {

class HeadStart {
 public:
  /// Begins on the pictures of the scene's packs, for a stage of so many pixels.
  void begin(const std::filesystem::path& assets, const engine::ProjectConfig& config,
             std::string_view scene, engine::Size stagePixels);

  /// Waits for that file and gives it, once, if it was begun and is shrunk by that factor. On any
  /// thread. Throws what `PictureFile` threw.
  std::optional<Bitmap> take(const std::filesystem::path& file, int shrink);

 private:
  struct Decoded {
    int shrink;
    Bitmap bitmap;
  };

  std::mutex _mutex;
  std::map<std::filesystem::path, std::future<Decoded>> _pictures;
};

}  // namespace desktop
