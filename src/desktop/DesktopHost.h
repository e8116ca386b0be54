// The machine as the engine sees it, and the loop that runs a game on it. It must outlast the
// system that it hosts.
#pragma once

#include "desktop/AtomicSaveFile.h"
#include "desktop/BackgroundReader.h"
#include "desktop/LocalPage.h"
#include "desktop/Loudspeaker.h"
#include "desktop/Options.h"
#include "desktop/SdlCanvas.h"
#include "desktop/Window.h"
#include "engine/System.h"

namespace desktop {

class DesktopHost {
 public:
  /// Throws a `std::runtime_error`, of one line, when there are no assets or no display. The
  /// pictures of `firstScene` are given a head start.
  DesktopHost(const GameOptions& options, const engine::ProjectConfig& config,
              std::string_view firstScene);

  engine::Host host() { return {_reader, _loudspeaker, _saveFile, _page}; }

  /// Until the player quits. Throws a `std::runtime_error`, of one line, when the application
  /// cannot go on.
  void run(engine::System& system);

  /// The two parts of `run` that benchmarks time. `start` brings the first scene up.
  void start(engine::System& system);
  void showFrame(engine::System& system, double dt);

 private:
  /// Sets the allocator up, before any thread starts.
  struct ThriftyHeap {
    ThriftyHeap();
  };

  void fitStage(engine::System& system);

  ThriftyHeap _heap;
  std::filesystem::path _assets;
  std::shared_ptr<HeadStart> _headStart = std::make_shared<HeadStart>();
  Window _window;
  SdlCanvas _canvas;
  BackgroundReader _reader;
  Loudspeaker _loudspeaker;
  AtomicSaveFile _saveFile;
  LocalPage _page;
};

}  // namespace desktop
