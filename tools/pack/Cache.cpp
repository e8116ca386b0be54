#include "pack/Cache.h"

#include <fmt/core.h>

#include "desktop/Digest.h"

namespace pack {
namespace {

// Raise this whenever the builder makes something different from the same inputs.
constexpr int kRecipeVersion = 2;

}  // namespace

std::string Cache::fetch(std::string_view kind, std::string_view inputs,
                         const std::function<std::string()>& make) const {
  const fs::path entry =
      _folder / fmt::format("v{}-{}.{}", kRecipeVersion, desktop::digestOf(inputs), kind);
  if (fs::exists(entry)) return readFile(entry);
  std::string result = make();
  writeAtomically(entry, result);
  return result;
}

}  // namespace pack
