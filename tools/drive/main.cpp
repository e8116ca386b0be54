// wheelo-drive: the game without a window, played by commands on the standard input.

#include <cstdlib>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "drive/Protocol.h"

namespace {

engine::Size parseSize(const std::string& text) {
  constexpr int longestSide = 8192;
  int width = 0;
  int height = 0;
  char by = 0;
  std::istringstream in(text);
  // `eof` holds only if the height ran to the very end of the text, so `1364x768` passes while
  // `1364x768px` and a trailing space are refused. Spaces around the `x` are skipped by `>>`.
  if (!(in >> width >> by >> height) || !in.eof() || by != 'x' || std::min(width, height) < 1 ||
      std::max(width, height) > longestSide) {
    throw CLI::ValidationError("--size", "\"" + text + "\" is not a size such as 1364x768");
  }
  return {static_cast<double>(width), static_cast<double>(height)};
}

void run(int argc, char** argv) {
  drive::DriverOptions options;
  CLI::App commandLine("Runs Wheelo Rally Arcade without a window, on a simulated clock.");
  commandLine.footer(
      "Commands, one a line: step N [HZ], down X Y, move X Y, up X Y, get KEY, tree, shot FILE");
  // Fills the part of the options inherited from `HostOptions`; the options below are the driver's
  // own.
  desktop::addHostOptions(commandLine, options);
  commandLine.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
  commandLine
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = parseSize(text); },
          "The stage, in pixels")
      ->type_name("WxH");
  commandLine.add_option("--scene", options.scene, "Load every pack and start on this scene file")
      ->type_name("FILE");
  // Returning here still ends the program with success, since only an exception makes `main`
  // report failure.
  if (!desktop::parse(commandLine, argc, argv)) return;

  drive::Driver driver(options);
  drive::serve(driver, std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    run(argc, argv);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Standard output carries the JSON answers, so the error goes elsewhere and cannot be mistaken
    // for one.
    std::cerr << "wheelo-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
