// Reads scene files.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/SceneInfo.h"

namespace engine {

class AssetManager;

/// The size of the picture of that asset name; 0 by 0 when there is none.
using PictureSizes = std::function<Size(const std::string& image)>;

/// Throws a `DataError` that names the file and the line.
SceneInfoPtr parseScene(std::string_view xml, const std::string& fileName,
                        const PictureSizes& pictureSizes);

/// The scene whose file is `sceneName` + ".scene". Where that lies in no loaded pack or is
/// malformed, the problem is reported and the scene is empty.
SceneInfoPtr readScene(const AssetManager& assets, const std::string& sceneName);

}  // namespace engine
