// The real game in a real full-screen window, played through its pointer, a frame at a time.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "app/Application.h"
#include "desktop/DesktopHost.h"
#include "drive/SceneTree.h"
#include "playthrough/fixture/TemporaryFolder.h"

namespace bench {

class Stopwatch {
 public:
  double milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - _start).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _start = Clock::now();
};

class RunningGame {
 public:
  static constexpr double frameSeconds = 1.0 / 60;

  /// Returns when the first picture has been shown.
  RunningGame();

  engine::System& system() { return _application.system(); }
  desktop::DesktopHost& desktop() { return _desktop; }

  /// Each gives the milliseconds that it took.
  double showFrame();
  double updateOnly();
  /// `showFrame`, and then sleeps out the rest of the frame as the display would have it do.
  double showPacedFrame();

  std::string topScene();
  /// Those of the top scene's objects that can be pressed now.
  std::vector<drive::Object> buttons();
  /// Shows frames until the button can be pressed, and then presses and releases it.
  void tap(std::string_view name);
  void press(engine::Point at);
  void release();

 private:
  playthrough::TemporaryFolder _dataFolder;
  engine::ProjectConfig _config;
  desktop::DesktopHost _desktop;
  app::Application _application;
  std::optional<engine::Point> _heldPixel;
};

}  // namespace bench
