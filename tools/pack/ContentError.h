// The one kind of failure that the pack builder reports: something an author can mend, and where.
#pragma once

#include <stdexcept>
#include <string>

namespace pack {

class ContentError : public std::runtime_error {
 public:
  /// `origin` is a source file, or a line of one: "menu/MenuScene.scene:41".
  ContentError(const std::string& origin, const std::string& problem)
      : std::runtime_error(origin + ": " + problem) {}
};

}  // namespace pack
