// Finding and reading the game's files.
#pragma once

#include <filesystem>
#include <string>

#include "engine/host/Host.h"

namespace desktop {

/// The folder of the packs: `chosen`, or if that is empty the one that belongs to this program,
/// built or installed. Throws a `std::runtime_error` if there is none.
std::filesystem::path findAssets(const std::filesystem::path& chosen);

/// The game's folder in the user's XDG data folder. It need not exist.
std::filesystem::path userDataFolder();

/// Where the requested file lies. Throws a `std::runtime_error` if it is missing, or is not of the
/// size or the digest that the build recorded. For a file that is read by its path, as pictures
/// are.
std::filesystem::path locate(const std::filesystem::path& assets,
                             const engine::AssetRequest& request);

/// The requested file's bytes, read once. Throws as `locate` does.
std::string readRequested(const std::filesystem::path& assets, const engine::AssetRequest& request);

/// Throws a `std::runtime_error` unless it can read all of it.
std::string readFile(const std::filesystem::path& path);

}  // namespace desktop
