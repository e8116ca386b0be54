// The game, put together: the engine on a host, with every layer's classes and the shell's entry
// component on the root. The desktop program, the driver and the tests all run this one class. One
// exists at a time, and it leaves nothing behind, so a process may run many in a row.
#pragma once

#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/assets/ProjectConfig.h"
#include "engine/host/Host.h"
#include "engine/scene/ClassRegistry.h"

namespace app {

/// Everything that a scene file can name.
engine::ClassRegistry classes();

class Application {
 public:
  /// Starts on the title. The host must outlive the application.
  Application(const engine::Host& host, engine::ProjectConfig config);
  /// For previews: loads `packs`, and then starts on `startScene` in place of the title.
  Application(const engine::Host& host, engine::ProjectConfig config, std::string startScene,
              std::vector<std::string> packs);
  ~Application();

  engine::System& system() { return _system; }

 private:
  engine::System _system;
};

}  // namespace app
