// wheelo-soak: random play for hours of the game's time, one launch for each seed.

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "soak/player/Soak.h"

// Runs one launch after another and adds up their tallies. A launch that throws is printed and
// counted, the remaining seeds still run, and the exit status tells whether any failed.
int main(int argc, char** argv) {
  std::uint64_t firstSeed = 1;
  std::uint64_t launches = 1;
  double minutes = 30;
  CLI::App app("Plays Wheelo Rally Arcade at random, and checks that it is never stuck.");
  app.add_option("--seed", firstSeed, "That of the first launch; the next count up from it");
  app.add_option("--launches", launches, "How often to start the game");
  app.add_option("--minutes", minutes, "Of the game's time, for each launch");
  // The macro itself returns from `main` after a request for help or a wrong option.
  CLI11_PARSE(app, argc, argv);

  soak::Tally all;
  int failures = 0;
  // Seed 5 with 3 launches runs 5, 6 and 7.
  for (auto seed = firstSeed; seed < firstSeed + launches; ++seed) {
    try {
      soak::Tally one = soak::soak(seed, minutes * 60, fmt::format("soak-{}.png", seed));
      // Reached only if the launch did not throw, so the totals leave failed launches out.
      all.seconds += one.seconds;
      all.spells += one.spells;
      all.scenesSeen.merge(one.scenesSeen);
    } catch (const std::exception& error) {
      ++failures;
      fmt::print(stderr, "{}\n", error.what());
    }
  }
  fmt::print("{:.2f} hours, {} spells, {} scenes seen, {} launches failed\n", all.seconds / 3600,
             all.spells, all.scenesSeen.size(), failures);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
