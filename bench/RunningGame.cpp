/*
 * Builds the game on the desktop host and plays it through its pointer. Time passes only in the
 * calls that show or update a frame; `press` and `release` just submit input, whose effects a
 * caller sees by running frames afterwards. At most one pixel is held at a time.
 */
#include "bench/RunningGame.h"

#include <stdexcept>
#include <thread>

#include "config/EmbeddedConfig.h"
#include "engine/display/Pointer.h"
#include "engine/display/Stage.h"
#include "engine/scene/Director.h"
#include "ez/EzScene.h"
#include "tumblewick/Main.h"

namespace bench {
namespace {

// About 33 seconds of game time.
constexpr int patienceFrames = 2000;

desktop::GameOptions optionsWith(const std::filesystem::path& dataFolder) {
  desktop::GameOptions options;
  options.dataFolder = dataFolder;
  return options;
}

}  // namespace

// The members are built in the order of their declaration, which matters: the host takes the
// folder's path and the configuration, and the application takes the host.
RunningGame::RunningGame()
    : _config(engine::ProjectConfig::parse(embeddedProjectConfig())),
      _desktop(optionsWith(_dataFolder.path()), _config, tumblewick::Main::titleScene),
      _application(_desktop.host(), _config) {
  _desktop.start(system());
  showFrame();
}

double RunningGame::showFrame() {
  const Stopwatch watch;
  _desktop.showFrame(system(), frameSeconds);
  return watch.milliseconds();
}

double RunningGame::updateOnly() {
  const Stopwatch watch;
  system().update(frameSeconds);
  return watch.milliseconds();
}

double RunningGame::showPacedFrame() {
  const double milliseconds = showFrame();
  // A frame that took longer than 16.67 ms makes this negative, and the sleep then returns at
  // once.
  std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds - milliseconds / 1000));
  return milliseconds;
}

std::string RunningGame::topScene() {
  return system().root()->get<engine::Director>()->topScene()->get<ez::EzScene>()->sceneName;
}

std::vector<drive::Object> RunningGame::buttons() {
  auto objects =
      drive::listObjects(system(), *system().root()->get<engine::Director>()->topScene());
  std::erase_if(objects, [](const drive::Object& object) { return !object.pressable; });
  return objects;
}

void RunningGame::tap(std::string_view name) {
  for (int frame = 0; frame < patienceFrames; ++frame) {
    for (const drive::Object& button : buttons()) {
      if (button.name != name) continue;
      press(button.middle());
      return release();
    }
    showFrame();
  }
  throw std::runtime_error("there is no " + std::string(name) + " in " + topScene());
}

// Lets go of an earlier hold first. The point is in stage units; its pixel is kept so that the
// release happens at the same spot.
void RunningGame::press(engine::Point at) {
  release();
  _heldPixel = system().stage().viewport().apply(at);
  system().pointer().submitDown(*_heldPixel);
}

void RunningGame::release() {
  // Emptying the held pixel makes a second release do nothing.
  if (const auto pixel = std::exchange(_heldPixel, std::nullopt))
    system().pointer().submitUp(*pixel);
}

}  // namespace bench
