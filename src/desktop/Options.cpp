/*
 * Declares the options on a CLI11 parser, which writes what it reads into the given structure. The
 * options shared with the driver are added by one function, and one parse wrapper tells apart a
 * normal run, a request for help or version, and a mistake, which leaves as an exception.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>

namespace desktop {

// The parser keeps references to the options, so they must live until parsing is over.
void addHostOptions(CLI::App& commandLine, HostOptions& options) {
  const auto setVariables = [&options](const std::vector<std::string>& settings) {
    for (const std::string& setting : settings) {
      // Only the first equals sign splits: "a=b=c" sets a to "b=c", and "a=" sets it to nothing. A
      // name given twice keeps its last value.
      const auto equals = setting.find('=');
      if (equals == 0 || equals == std::string::npos) {
        throw CLI::ValidationError("--host-var", "\"" + setting + "\" is not NAME=VALUE");
      }
      options.variables[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
  };

  commandLine.add_option("--assets", options.assets, "The folder of the packs")->type_name("DIR");
  // Without the option the game uses the player's own folder: an empty name must not mean it.
  const auto refuseEmpty = [](const std::string& name) {
    // For CLI11 a validator's text is the error, and an empty text means that the value passes.
    return name.empty() ? std::string("an empty name names no folder") : std::string();
  };
  commandLine.add_option("--data-dir", options.dataFolder, "The folder where badges are kept")
      ->type_name("DIR")
      ->check(CLI::Validator(refuseEmpty, ""));
  // A vector option would otherwise take the words after its value as well, so each --host-var is
  // held to one.
  commandLine
      .add_option_function<std::vector<std::string>>("--host-var", setVariables,
                                                     "A variable for the game; may be repeated")
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
}

bool parse(CLI::App& commandLine, int argc, const char* const* argv) {
  try {
    commandLine.parse(argc, argv);
    return true;
  } catch (const CLI::Success& request) {
    // Help and version are answered before unknown options are looked for, and would hide them.
    if (const auto unknown = commandLine.remaining(); !unknown.empty()) {
      throw CLI::ExtrasError(unknown);
    }
    commandLine.exit(request);
    return false;
  }
}

std::optional<GameOptions> parseGameOptions(int argc, const char* const* argv) {
  GameOptions options;
  CLI::App commandLine("Wheelo Rally Arcade: three games for children of three to six.",
                       "wheelo-rally");
  commandLine.footer("Esc or Ctrl+Q quits.");
  commandLine.set_version_flag("--version", "wheelo-rally " WHEELO_VERSION);
  commandLine.add_flag("--window", options.window, "Play in a resizable window");
  addHostOptions(commandLine, options);
  commandLine
      .add_option("--analytics-log", options.analyticsLog, "Note each game's start in this file")
      ->type_name("FILE");
  if (!parse(commandLine, argc, argv)) return std::nullopt;
  return options;
}

}  // namespace desktop
