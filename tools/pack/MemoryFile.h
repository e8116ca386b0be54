// A file that lives in memory and goes with this object: what programs and libraries that only
// speak to files are given, so that no temporary file is ever left behind.
#pragma once

#include <cerrno>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/mman.h>
#include <unistd.h>

#include "pack/Files.h"

namespace pack {

class MemoryFile {
 public:
  MemoryFile() : _descriptor(memfd_create("wheelo-pack", MFD_CLOEXEC)) {
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "memfd_create");
  }
  ~MemoryFile() { close(_descriptor); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int descriptor() const { return _descriptor; }
  std::string path() const { return "/proc/self/fd/" + std::to_string(_descriptor); }

  std::string read() const { return readFile(path()); }
  void write(std::string_view bytes) const {
    std::ofstream stream(path(), std::ios::binary);
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream << bytes << std::flush;
  }

 private:
  int _descriptor;
};

}  // namespace pack
