// The file save.json in a data folder, which is made when it is first needed. A write goes to a
// temporary file that is flushed to the disk and then renamed, so neither a crash nor a full disk
// can tear the record.
#pragma once

#include <filesystem>

#include "engine/host/Host.h"

namespace desktop {

class AtomicSaveFile final : public engine::SaveFile {
 public:
  explicit AtomicSaveFile(const std::filesystem::path& folder) : _path(folder / "save.json") {}
  ~AtomicSaveFile() override;
  AtomicSaveFile(const AtomicSaveFile&) = delete;
  AtomicSaveFile& operator=(const AtomicSaveFile&) = delete;

  const std::filesystem::path& path() const { return _path; }

  std::variant<Missing, Unreadable, std::string> read() override;
  bool write(const std::string& bytes) override;
  /// The copies are save.json.kept-1, save.json.kept-2 and so on.
  bool keepCopy() override;
  /// Locks the folder, which it makes if need be. Without one, it goes on unlocked.
  void lock() override;
  void unlock() override;

 private:
  bool isMissing() const;
  std::filesystem::path withSuffix(const std::string& suffix) const;

  std::filesystem::path _path;
  int _locks = 0;
  /// The open folder, which holds the lock until it is closed.
  int _lockedFolder = -1;
};

}  // namespace desktop
