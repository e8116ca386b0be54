#include "desktop/AtomicSaveFile.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "desktop/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : _fd(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~OpenFile() {
    if (isOpen()) ::close(_fd);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool isOpen() const { return _fd >= 0; }
  /// Until it is closed, even by the death of the process.
  void lock() const { ::flock(_fd, LOCK_EX); }
  bool flush() const { return ::fsync(_fd) == 0; }

  bool write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = ::write(_fd, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

 private:
  int _fd;
};

/// Makes a file whose name is free and flushes it, or leaves none.
bool create(const fs::path& path, std::string_view bytes) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
  if (!file.isOpen()) return false;
  if (file.write(bytes) && file.flush()) return true;
  ::unlink(path.c_str());
  return false;
}

}  // namespace

auto AtomicSaveFile::read() -> std::variant<Missing, Unreadable, std::string> {
  if (isMissing()) return Missing{};
  try {
    return readFile(_path);
  } catch (const std::runtime_error&) {
    return Unreadable{};
  }
}

bool AtomicSaveFile::write(const std::string& bytes) {
  std::error_code ignored;
  fs::create_directories(_path.parent_path(), ignored);
  const OpenFile folder(_path.parent_path(), O_RDONLY | O_DIRECTORY);
  if (!folder.isOpen()) return false;

  // The temporary file has one name, so that crashes leave no litter; two games take turns.
  folder.lock();
  const fs::path temporary = withSuffix(".new");
  ::unlink(temporary.c_str());
  if (!create(temporary, bytes)) return false;
  if (::rename(temporary.c_str(), _path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  folder.flush();
  return true;
}

bool AtomicSaveFile::keepCopy() {
  if (isMissing()) return true;

  fs::path copy;
  std::error_code ignored;
  for (int number = 1; copy.empty() || fs::exists(fs::symlink_status(copy, ignored)); ++number) {
    copy = withSuffix(".kept-" + std::to_string(number));
  }

  // A second name keeps even bytes that cannot be read, since a write never touches the old file.
  const auto present = read();
  const auto* bytes = std::get_if<std::string>(&present);
  if (bytes != nullptr ? !create(copy, *bytes) : ::link(_path.c_str(), copy.c_str()) != 0) {
    return false;
  }
  OpenFile(_path.parent_path(), O_RDONLY | O_DIRECTORY).flush();
  return true;
}

bool AtomicSaveFile::isMissing() const {
  std::error_code ignored;
  return fs::symlink_status(_path, ignored).type() == fs::file_type::not_found;
}

fs::path AtomicSaveFile::withSuffix(const std::string& suffix) const {
  return _path.string() + suffix;
}

}  // namespace desktop
