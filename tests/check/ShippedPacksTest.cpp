// The packs that the game ships with: nothing is missing, and nothing merely stands in for a file.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "config/EmbeddedConfig.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/ProjectConfig.h"

namespace {

using engine::AssetKind;
using engine::FileRecord;

class ShippedPacks : public testing::Test {
 protected:
  const engine::ProjectConfig config = engine::ProjectConfig::parse(embeddedProjectConfig());
};

/// A pack may hold a file again in another folder. Every movie library numbers its atlas pages from
/// 0, though, so those go by their whole path.
std::string ownNameOf(const FileRecord& file) {
  const std::string name = std::filesystem::path(file.name).filename();
  return name.starts_with("atlas") ? file.name : name;
}

TEST_F(ShippedPacks, HoldEveryListedFile) {
  std::set<std::string> built;
  for (const std::string& pack : config.packNames()) {
    for (const FileRecord& file : *config.filesOf(pack)) built.insert(pack + '/' + file.name);
  }

  std::ifstream list(WHEELO_PACK_FILES);
  ASSERT_TRUE(list.is_open());
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    if (!built.contains(line)) ADD_FAILURE() << "not built: " << line;
  }
}

TEST_F(ShippedPacks, HoldNoPictureOrSoundUnderTwoNames) {
  for (const std::string& pack : config.packNames()) {
    std::map<std::string, std::string> namesByDigest;
    for (const FileRecord& file : *config.filesOf(pack)) {
      const AssetKind kind = engine::AssetPack::kindOf(file.name);
      if (kind != AssetKind::Picture && kind != AssetKind::Sound) continue;
      const auto first = namesByDigest.emplace(file.md5, ownNameOf(file)).first;
      EXPECT_EQ(first->second, ownNameOf(file)) << "are the same file in " << pack;
    }
  }
}

}  // namespace
