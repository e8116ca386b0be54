// A throwaway project with two packs, "menu" and "game_a", for a test to write sources in and
// build.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "pack/Build.h"
#include "pack/Image.h"

namespace pack {

inline constexpr Texel kRed{255, 0, 0, 255};
inline constexpr Texel kGreen{0, 255, 0, 255};
inline constexpr Texel kBlue{0, 0, 255, 255};

// A picture is built at two pixels a unit, so these 20 by 10 units give an image of 40 by 20, and
// unit 2.5 falls on pixel 5.
inline std::string picture(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)" + body + "</svg>";
}

inline std::string drawings(const std::string& definitions) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg"><defs>)" + definitions + "</defs></svg>";
}

class ContentFolder : public testing::Test {
 protected:
  // Both scenes use "menu", while "game_a" belongs to Race alone. The content folder is made here
  // so that it exists even before a source is written.
  ContentFolder() {
    writeAtomically(root / "project.json",
                    R"({"width": 1024, "scenes": {"Menu": ["menu"], "Race": ["game_a", "menu"]}})");
    fs::create_directories(content);
  }
  ~ContentFolder() override { fs::remove_all(root); }

  void write(const std::string& source, const std::string& text) const {
    writeAtomically(content / source, text);
  }

  std::vector<std::string> faults() const {
    return buildContent({content, root / "project.json", root / "cache", output});
  }
  // A fault fails the test without stopping it, so the checks that follow may find no output to
  // read.
  void build() const { EXPECT_THAT(faults(), testing::IsEmpty()); }

  std::string asset(const std::string& name) const { return readFile(output / "assets" / name); }
  Image image(const std::string& name) const { return Image::decode(asset(name)); }
  nlohmann::json json(const std::string& name) const { return nlohmann::json::parse(asset(name)); }

  // The process id keeps tests that run in parallel processes apart. The order of these three
  // matters: content and output are initialised from root, so root must be declared before them.
  const fs::path root = fs::path(testing::TempDir()) / ("wheelo-pack-" + std::to_string(getpid()));
  const fs::path content = root / "content";
  const fs::path output = root / "output";
};

}  // namespace pack
