/*
 * Gathers the classes of every layer into one registry, builds the engine with it and puts the
 * shell's entry component on the root. `games()` makes a new list on each call, and registration,
 * start-up and reset all go through it, so a game added there takes part in all three.
 */
#include "app/Application.h"

#include "engine/scene/EngineClasses.h"
#include "ez/Classes.h"
#include "tumblewick/Main.h"
#include "tumblewick/Shell.h"
#include "tumblewick/vidadavUdirad/Module.h"
#include "tumblewick/viraruDoz/Module.h"
#include "tumblewick/ziruraDada/Module.h"

namespace app {
namespace {

std::vector<tumblewick::GameModule> games() {
  std::vector<tumblewick::GameModule> all;
  all.push_back(tumblewick::ziruraDada::gameModule());
  all.push_back(tumblewick::viraruDoz::gameModule());
  all.push_back(tumblewick::vidadavUdirad::gameModule());
  return all;
}

}  // namespace

engine::ClassRegistry classes() {
  engine::ClassRegistry registry;
  engine::registerEngineClasses(registry);
  ez::registerClasses(registry);
  tumblewick::registerClasses(registry);
  for (const auto& game : games()) game.registerClasses(registry);
  return registry;
}

Application::Application(const engine::Host& host, engine::ProjectConfig config)
    : Application(host, std::move(config), tumblewick::Main::titleScene, {}) {}

Application::Application(const engine::Host& host, engine::ProjectConfig config,
                         std::string startScene, std::vector<std::string> packs)
    : _system(host, std::move(config), classes()) {
  _system.root()->emplace<tumblewick::Main>(games(), std::move(startScene), std::move(packs));
}

Application::~Application() {
  // A scene may still reach for the controller or a manager as it goes.
  _system.root()->dispose();
  // The modules and the shell are reset only after the root is disposed of, since scenes that are
  // going may still use their state.
  for (const auto& game : games()) game.reset();
  tumblewick::resetStatics();
}

}  // namespace app
