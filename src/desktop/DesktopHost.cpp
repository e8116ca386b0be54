#include "desktop/DesktopHost.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <malloc.h>

#include "desktop/Files.h"
#include "desktop/Input.h"
#include "engine/assets/ProjectConfig.h"
#include "engine/core/Problem.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

/// After a longer stall the game has paused, rather than leapt ahead.
constexpr double longestFrameSeconds = 0.1;
/// The first scene needs a few frames; if its pack is damaged, it never comes.
constexpr int mostFramesToStart = 30;
/// A block of this size goes back to the system when it is freed. Left alone, the allocator raises
/// the limit, and then keeps the memory of every bitmap that has passed through a worker.
constexpr int largeBlockBytes = 256 * 1024;

/// Keeps frames to the display's rate where presenting does not wait for it.
class Pacer {
 public:
  /// Gives the seconds since the frame before began.
  double beginFrame() {
    const auto before = std::exchange(_frameStart, Clock::now());
    const std::chrono::duration<double> elapsed = _frameStart - before;
    return std::min(elapsed.count(), longestFrameSeconds);
  }

  void endFrame(int framesPerSecond) {
    // A little faster than the display, whose rate is known only roughly, so as never to miss it.
    const auto period = Clock::duration(std::chrono::seconds(1)) / (framesPerSecond + 1);
    _due = std::max(_due + period, Clock::now() - period);
    std::this_thread::sleep_until(_due);
  }

 private:
  Clock::time_point _frameStart = Clock::now();
  Clock::time_point _due = _frameStart;
};

bool hasScene(const engine::System& system) {
  const auto director = system.root()->findDown<engine::Director>();
  return director && director->topScene();
}

}  // namespace

DesktopHost::ThriftyHeap::ThriftyHeap() {
  mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
  // With a heap for each thread, what one pack leaves free is of no use to the next.
  mallopt(M_ARENA_MAX, 1);
}

DesktopHost::DesktopHost(const GameOptions& options, const engine::ProjectConfig& config,
                         std::string_view firstScene)
    : _assets(findAssets(options.assets)),
      _window(config.fullscreen() && !options.window ? Window::Mode::FullScreen
                                                     : Window::Mode::Resizable,
              config.designSize(),
              [&](engine::Size pixels) { _headStart->begin(_assets, config, firstScene, pixels); }),
      _canvas(_window.renderer()),
      _reader(_assets, _window.renderer(), _headStart),
      _saveFile(options.dataFolder.empty() ? userDataFolder() : options.dataFolder),
      _page({_assets, options.variables, options.analyticsLog}) {
  engine::random::seed(std::random_device()());
}

void DesktopHost::run(engine::System& system) {
  // Until the first scene has come, a problem may be why it cannot, and the run ends with that
  // one line. Once it has come, they are said after all.
  std::vector<std::string> held;
  std::optional<engine::ProblemCatcher> holding{
      std::in_place, [&held](const std::string& problem) { held.push_back(problem); }};
  const auto goOnOrEnd = [&] {
    if (!system.failure().empty()) throw std::runtime_error(system.failure());
    if (holding && hasScene(system)) {
      holding.reset();
      for (const std::string& problem : held) engine::reportProblem(problem);
    }
  };

  start(system);
  goOnOrEnd();
  Input input(_window, system);
  Pacer pacer;
  SDL_Event event;
  while (true) {
    while (SDL_PollEvent(&event) != 0) input.handle(event);
    if (input.isMinimised()) {
      system.setHidden(true);
      while (input.isMinimised() && !input.wantsToQuit() && SDL_WaitEvent(&event) != 0) {
        input.handle(event);
      }
      system.setHidden(false);
      pacer = {};
    }
    if (input.wantsToQuit()) return;

    showFrame(system, pacer.beginFrame());
    goOnOrEnd();
    pacer.endFrame(_window.framesPerSecond());
  }
}

void DesktopHost::start(engine::System& system) {
  fitStage(system);
  // There is nothing to show yet, so these frames take no time and do not wait for the display.
  for (int frame = 0; frame < mostFramesToStart && !hasScene(system) && system.failure().empty();
       ++frame) {
    _reader.waitForWorkers();
    system.update(0);
  }
}

void DesktopHost::showFrame(engine::System& system, double dt) {
  fitStage(system);
  system.update(dt);
  _canvas.beginFrame(system.stage().size());
  system.draw(_canvas);
  _window.present();
}

void DesktopHost::fitStage(engine::System& system) {
  system.stage().resize(_window.pixels());
  _reader.setStageScale(system.stage().scale());
}

}  // namespace desktop
