// Remembers the results of slow work on disk, each under the digest of everything it was made from.
// Entries never change and are written atomically, so presets and processes can share one folder,
// and deleting it is always safe.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "pack/Files.h"

namespace pack {

class Cache {
 public:
  explicit Cache(fs::path folder) : _folder(std::move(folder)) {}

  /// What `make` returned for the same `kind` and `inputs` before, or else what it returns now.
  std::string fetch(std::string_view kind, std::string_view inputs,
                    const std::function<std::string()>& make) const;

 private:
  fs::path _folder;
};

}  // namespace pack
