// wheelo-check: checks the built scenes against the game's classes and assets, and keeps the class
// reference true.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Application.h"
#include "check/ClassReference.h"
#include "check/ContentCheck.h"
#include "pack/Files.h"

namespace {

namespace fs = std::filesystem;

// Expects project.json in the folder and each pack's files under assets/ in a folder of the pack's
// name. Faults go to stderr, one to a line, and a single one is enough for a failing exit code.
int checkContent(const fs::path& built) {
  const auto config = engine::ProjectConfig::parse(pack::readFile(built / "project.json"));
  const auto faults = check::checkContent(
      config, app::classes(), [&](const std::string& packName, const std::string& file) {
        return pack::readFile(built / "assets" / packName / file);
      });
  for (const auto& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// After a rewrite the file is read back and compared like before, so success means that the page
// on disk matches in both modes. Without the flag, nothing is written.
int checkReference(const fs::path& file, bool rewrite) {
  const std::string reference = check::classReference(app::classes());
  if (rewrite) pack::writeIfChanged(file, reference);
  if (pack::readFile(file) == reference) return EXIT_SUCCESS;
  fmt::print(stderr, "{}: out of date; build the target class-reference\n", file.string());
  return EXIT_FAILURE;
}

int run(int argc, char** argv) {
  CLI::App app("Checks the content and the class reference of Wheelo Rally Arcade.");
  app.require_subcommand(1);

  fs::path built;
  auto* content = app.add_subcommand("content", "Check every scene of the built packs");
  content->add_option("folder", built, "The folder that holds assets/ and project.json")
      ->required();

  fs::path page;
  bool rewrite = false;
  auto* reference = app.add_subcommand("reference", "Compare the class reference with the code");
  reference->add_option("file", page, "docs/classes.md")->required();
  reference->add_flag("--write", rewrite, "Bring the file up to date");

  // On bad arguments or a request for help, this macro returns from run with the parser's exit
  // code.
  CLI11_PARSE(app, argc, argv);
  // Exactly one subcommand is required, so if it is not content, it is reference.
  return content->parsed() ? checkContent(built) : checkReference(page, rewrite);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    // Plain fprintf is used because fmt::print can throw, and nothing would catch that here.
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
