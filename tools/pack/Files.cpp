/*
 * Reads and writes files whole. Writing goes to a draft beside the target that is then renamed
 * over it, and writeIfChanged first compares, so an unchanged file keeps its time stamp.
 */
#include "pack/Files.h"

#include <algorithm>
#include <atomic>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "pack/ContentError.h"

namespace pack {

std::string readFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) throw ContentError(file.string(), error.message());
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // Fewer bytes than the size promised count as a failure, while an empty file reads as an empty
  // string.
  if (!stream.read(bytes.data(), std::ssize(bytes))) {
    throw ContentError(file.string(), "cannot be read");
  }
  return bytes;
}

void writeAtomically(const fs::path& file, std::string_view bytes) {
  static std::atomic<unsigned> serial = 0;
  // Made absolute because a bare file name has an empty parent path.
  fs::create_directories(fs::absolute(file).parent_path());
  // Process id and serial keep simultaneous writers apart. The shared folder keeps the rename
  // within one file system.
  const fs::path draft = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), serial++);
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes, so a full disk shows up in the check below and not after the rename.
  stream.close();
  if (!stream) {
    fs::remove(draft);
    throw ContentError(file.string(), "cannot be written");
  }
  fs::rename(draft, file);
}

void writeIfChanged(const fs::path& file, std::string_view bytes) {
  if (!fs::exists(file) || readFile(file) != bytes) writeAtomically(file, bytes);
}

std::vector<std::string> listFiles(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace pack
