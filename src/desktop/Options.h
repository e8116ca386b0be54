// The command line of the game, and the part of it that the driver shares.
#pragma once

#include <filesystem>
#include <optional>

#include "desktop/LocalPage.h"

namespace CLI {
class App;
}

namespace desktop {

/// An empty path stands for the usual place.
struct HostOptions {
  std::filesystem::path assets;
  std::filesystem::path dataFolder;
  HostVariables variables;
};

struct GameOptions : HostOptions {
  bool window = false;
  std::filesystem::path analyticsLog;
};

/// Declares --assets, --data-dir and --host-var.
void addHostOptions(CLI::App& commandLine, HostOptions& options);

/// Gives false when the program has no more to do, having printed its help or its version. Throws
/// a `std::runtime_error`, of one line, for a mistake.
bool parse(CLI::App& commandLine, int argc, const char* const* argv);

/// None where `parse` gives false.
std::optional<GameOptions> parseGameOptions(int argc, const char* const* argv);

}  // namespace desktop
