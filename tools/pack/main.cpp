// wheelo-pack: builds the game's packs from content/, and previews their sources.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "pack/Build.h"
#include "pack/PackSources.h"
#include "pack/Preview.h"
#include "pack/Rasteriser.h"

namespace {

// The options are bound to local variables that the parser fills in, so those must outlive the
// parse. Exactly one subcommand is required, so when neither preview nor icon was chosen, it is
// build.
int run(int argc, char** argv) {
  CLI::App app("Builds the packs of Wheelo Rally Arcade and previews their sources.");
  app.require_subcommand(1);

  pack::BuildOptions build{.content = "content",
                           .config = "config/project.json",
                           .cache = "build/content-cache",
                           .output = {}};
  auto* buildCommand = app.add_subcommand("build", "Turn the content folder into packs");
  // New options copy these defaults when they are added, so this must come first for the help to
  // show the initial values.
  buildCommand->option_defaults()->always_capture_default();
  buildCommand->add_option("--content", build.content, "The sources");
  buildCommand->add_option("--config", build.config, "The project configuration");
  buildCommand->add_option("--cache", build.cache, "Where finished work is remembered");
  buildCommand->add_option("--fonts", build.fonts, "Where Quicksand and Andika are installed");
  buildCommand->add_option("-o,--output", build.output, "The folder for assets/ and project.json")
      ->required();

  pack::PreviewOptions preview;
  pack::fs::path sheet;
  auto* previewCommand = app.add_subcommand("preview", "Draw sources on a labelled sheet");
  previewCommand->add_option("files", preview.files, "Pictures, files of drawings, or movies")
      ->required()
      ->check(CLI::ExistingFile);
  previewCommand->add_option("-o,--output", sheet, "The PNG file to write")->required();
  // A list option would otherwise swallow the words after it. With "--symbol a,b car.svg" it takes
  // a and b, and car.svg remains a file.
  previewCommand->add_option("--symbol,--id", preview.only, "Only these, with commas between")
      ->delimiter(',')
      ->allow_extra_args(false);
  // The variables for this and the scale stay empty unless given, which leaves the choice to
  // drawPreview.
  previewCommand->add_option("--frames", preview.frames, "How many frames of each symbol")
      ->check(CLI::PositiveNumber);
  previewCommand->add_option("--scale", preview.scale, "Sheet pixels to a design pixel")
      ->check(CLI::PositiveNumber);
  previewCommand->add_option("--background", preview.background, "The colour behind each picture");
  previewCommand->add_option("--pack", preview.pack, "Use this pack's parts");

  pack::fs::path icon;
  auto* iconCommand = app.add_subcommand("icon", "Rasterise the desktop icon");
  iconCommand->add_option("--content", build.content, "The sources")->capture_default_str();
  iconCommand->add_option("-o,--output", icon, "The PNG file to write")->required();

  // This macro returns from run on a bad command line, and also after printing the help, with the
  // exit code that the parser picks.
  CLI11_PARSE(app, argc, argv);

  if (previewCommand->parsed()) {
    // The sheet is drawn and encoded before the write begins, so a failure in drawing leaves the
    // output file alone.
    pack::writeAtomically(sheet, pack::drawPreview(preview).toPng());
    return EXIT_SUCCESS;
  }
  if (iconCommand->parsed()) {
    const std::string source = "cast/icon.svg";
    const std::string svg = pack::PackSources(build.content, "cast").readPicture(source);
    // The scale of 1 keeps the icon at the size its SVG states, without the doubling of
    // kTexelsPerPixel.
    pack::writeAtomically(icon, pack::rasterise(svg, 1, source).toPng());
    return EXIT_SUCCESS;
  }
  // Faults come back as a list, so one run can report several; a single one is enough to fail the
  // command.
  const auto faults = pack::buildContent(build);
  for (const auto& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    // Unlike fmt::print, fprintf does not throw, and an exception leaving this handler would
    // terminate the program.
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
