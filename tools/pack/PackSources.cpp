/*
 * Works out which files belong to a pack and hands the shared ones to the drawings and the movie
 * reader. The constructor lists the files first, and sharedFiles then picks from that list and
 * from the cast folder, once for each extension.
 */
#include "pack/PackSources.h"

namespace pack {
namespace {

constexpr std::string_view kGamePackPrefix = "game_";

std::map<std::string, std::string> filesOf(const fs::path& content, const std::string& pack) {
  std::map<std::string, std::string> files;
  const auto add = [&](const fs::path& folder) {
    for (const auto& name : listFiles(content / folder)) files[name] = (folder / name).string();
  };
  // Added first, so that a file of the same name in the pack's own folder replaces the common one.
  if (pack.starts_with(kGamePackPrefix)) add("games");
  // sharedFiles lists the cast folder itself. Listing it here too would define each of its symbols
  // twice, which is an error.
  if (pack != "cast") add(pack);
  return files;
}

}  // namespace

PackSources::PackSources(const fs::path& content, const std::string& pack)
    : _content(content),
      _files(filesOf(content, pack)),
      _drawings(content, sharedFiles(".svg")),
      _movies(content, sharedFiles(".movie")) {}

bool PackSources::isShared(const std::string& source) {
  // True for "game_a/parts/wheel.svg", false for "game_a/wheel.svg".
  return source.starts_with("cast/") || source.substr(source.find('/') + 1).starts_with("parts/");
}

std::vector<std::string> PackSources::sharedFiles(std::string_view extension) const {
  std::vector<std::string> shared;
  for (const auto& name : listFiles(_content / "cast")) {
    if (name.ends_with(extension)) shared.push_back("cast/" + name);
  }
  for (const auto& [name, source] : _files) {
    if (isShared(source) && name.ends_with(extension)) shared.push_back(source);
  }
  return shared;
}

std::string PackSources::readPicture(const std::string& source) const {
  const XmlFile picture(_content, source, "svg");
  for (const char* side : {"width", "height"}) {
    if (!picture.wholeNumber(picture.root(), side, 1)) picture.required(picture.root(), side);
  }
  return _drawings.complete(picture);
}

}  // namespace pack
