#include "desktop/AtomicSaveFile.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "desktop/Files.h"
#include "engine/host/Storage.h"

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

AtomicSaveFile::~AtomicSaveFile() {
  if (_lockedFolder >= 0) ::close(_lockedFolder);
}

bool AtomicSaveFile::write(const std::string& bytes) {
  // The temporary file has one name, so that crashes leave no litter; two games take turns.
  const engine::Storage::Lock lock(*this);
  const OpenFile folder(_path.parent_path(), O_RDONLY | O_DIRECTORY);
  if (!folder.isOpen()) return false;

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

void AtomicSaveFile::lock() {
  if (_locks++ > 0) return;
  std::error_code ignored;
  fs::create_directories(_path.parent_path(), ignored);
  _lockedFolder = ::open(_path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The lock is the folder's, which every earlier version took to write, and it goes with the
  // process however that ends.
  if (_lockedFolder < 0) return;
  while (::flock(_lockedFolder, LOCK_EX) != 0 && errno == EINTR) continue;
}

void AtomicSaveFile::unlock() {
  if (--_locks > 0 || _lockedFolder < 0) return;
  ::close(_lockedFolder);
  _lockedFolder = -1;
}

bool AtomicSaveFile::isMissing() const {
  std::error_code ignored;
  return fs::symlink_status(_path, ignored).type() == fs::file_type::not_found;
}

fs::path AtomicSaveFile::withSuffix(const std::string& suffix) const {
  return _path.string() + suffix;
}

}  // namespace desktop
