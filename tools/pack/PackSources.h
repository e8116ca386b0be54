// Knows the layout of the content folder: which files make one pack, and which drawings and
// symbols they may use. File names are relative to that folder. Read-only once made.
#pragma once

#include <map>
#include <string>

#include "pack/Drawings.h"
#include "pack/MovieReader.h"

namespace pack {

class PackSources {
 public:
  PackSources(const fs::path& content, const std::string& pack);

  /// Whether a source holds drawings or symbols for others to use, and becomes nothing itself.
  static bool isShared(const std::string& source);

  /// The source of each name in the pack's folder, those that all games carry included.
  const std::map<std::string, std::string>& files() const { return _files; }
  const Drawings& drawings() const { return _drawings; }

  /// A picture as an SVG document that needs no other.
  std::string readPicture(const std::string& source) const;
  Movie readMovie(const std::string& source) const { return _movies.read(source, _drawings); }

 private:
  std::vector<std::string> sharedFiles(std::string_view extension) const;

  fs::path _content;
  std::map<std::string, std::string> _files;
  Drawings _drawings;
  MovieReader _movies;
};

}  // namespace pack
