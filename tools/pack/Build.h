// The content build: sources in, packs and the completed project configuration out.
#pragma once

#include <string>
#include <vector>

#include "pack/Files.h"

namespace pack {

struct BuildOptions {
  fs::path content;
  /// The project configuration without its file records. Its "scenes" name the packs.
  fs::path config;
  fs::path cache;
  /// Receives assets/, project.json and generated/EmbeddedConfig.cpp.
  fs::path output;
  fs::path fonts = "/usr/share/fonts/truetype";
};

/// Builds all it can and returns the faults it met, sorted. Only a build without any writes the
/// configuration and removes what is no longer made.
std::vector<std::string> buildContent(const BuildOptions& options);

}  // namespace pack
