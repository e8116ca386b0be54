/*
 * Finds the folders that the game uses, and reads requested files with checks. A request is first
 * held against the file's size, which costs no reading, and then against the digest of its bytes
 * if it carries one. `locate` and `readRequested` share these steps, but the first gives back the
 * path and the second the very bytes that were checked.
 */
#include "desktop/Files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include "desktop/Digest.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A path that is missing or cannot be examined counts as no folder, instead of throwing.
bool isFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

/// The path in an environment variable; one that is not absolute counts as unset.
fs::path pathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value == '/' ? value : "";
}

// Falls back from HOME to the user's entry in the password database, and then to the root.
fs::path homeFolder() {
  if (auto home = pathFromEnvironment("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr ? user->pw_dir : "/";
}

/// Where the requested file lies, if it is there and of the size that the build recorded.
fs::path ofRecordedSize(const fs::path& assets, const engine::AssetRequest& request) {
  fs::path path = assets / request.pack / request.file;
  std::error_code error;
  const auto bytes = fs::file_size(path, error);
  if (error == std::errc::no_such_file_or_directory) throw std::runtime_error("no such file");
  if (error) throw std::runtime_error(error.message());
  if (bytes != request.bytes) {
    throw std::runtime_error(fmt::format("{} bytes where {} belong", bytes, request.bytes));
  }
  return path;
}

/// A file spoilt where it lies keeps its size, and may still be read without a fault.
void checkDigest(std::string_view bytes, const engine::AssetRequest& request) {
  if (!request.md5.empty() && digestOf(bytes) != request.md5) {
    throw std::runtime_error("not the bytes that were built");
  }
}

}  // namespace

fs::path findAssets(const fs::path& chosen) {
  fs::path assets = chosen;
  if (assets.empty()) {
    // Linux links this to the running program, so the search does not depend on the working
    // directory.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = (programFolder / WHEELO_INSTALLED_ASSETS).lexically_normal();
    assets = programFolder / "assets";
    // The folder beside the program wins. If neither exists, the error below names that one.
    if (!isFolder(assets) && isFolder(installed)) assets = installed;
  }
  if (!isFolder(assets)) throw std::runtime_error("no assets folder at " + assets.string());
  // A later change of working directory must not move the assets.
  return fs::absolute(assets);
}

fs::path userDataFolder() {
  const fs::path chosen = pathFromEnvironment("XDG_DATA_HOME");
  return (chosen.empty() ? homeFolder() / ".local/share" : chosen) / "wheelo-rally";
}

fs::path locate(const fs::path& assets, const engine::AssetRequest& request) {
  fs::path path = ofRecordedSize(assets, request);
  // The whole file is read just for its digest and then let go; the caller opens it again by its
  // path.
  checkDigest(readFile(path), request);
  return path;
}

std::string readRequested(const fs::path& assets, const engine::AssetRequest& request) {
  std::string bytes = readFile(ofRecordedSize(assets, request));
  checkDigest(bytes, request);
  return bytes;
}

std::string readFile(const fs::path& path) {
  std::string bytes(fs::file_size(path), '\0');
  // A read that comes up short fails the stream, so a file that shrank after it was measured
  // throws too.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot be read");
  }
  return bytes;
}

}  // namespace desktop
