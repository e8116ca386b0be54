// wheelo-rally: the game, in a window.

#include "tumblewick/Main.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/Application.h"
#include "config/EmbeddedConfig.h"
#include "desktop/DesktopHost.h"
#include "engine/assets/ProjectConfig.h"

int main(int argc, char** argv) {
  try {
    const auto options = desktop::parseGameOptions(argc, argv);
    // Having no options counts as a normal end, so the process reports success before any
    // configuration is parsed.
    if (!options) return EXIT_SUCCESS;

    const auto config = engine::ProjectConfig::parse(embeddedProjectConfig());
    desktop::DesktopHost desktop(*options, config, tumblewick::Main::titleScene);
    const engine::Host host = desktop.host();
    // Declared after `desktop`, on whose host it is built, so it is destroyed first, also when an
    // exception unwinds the stack.
    app::Application application(host, config);
    desktop.run(application.system());
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "wheelo-rally: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
