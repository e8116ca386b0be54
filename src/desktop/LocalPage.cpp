/*
 * Answers the game's requests to its host page from the settings: variables as JSON, local files
 * handed to the show function, and screen views appended to a log. An unknown function gives null,
 * and an unsuitable address does nothing.
 */
#include "desktop/LocalPage.h"

#include <array>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Problem.h"

namespace desktop {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

void showInBrowser(const fs::path& page) {
  std::string program = "xdg-open";
  // An absolute path cannot be taken for an option or an address.
  std::string file = fs::absolute(page);
  const std::array<char*, 3> arguments{program.data(), file.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    return;
  }
  // It may last as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

Json LocalPage::call(const std::string& function, const std::vector<Json>& /*arguments*/) {
  return function == "getKitVars" ? Json(_settings.variables) : Json();
}

void LocalPage::open(const std::string& relativeAddress) {
  // Normalising first leaves any climb out of the folder at the front: "a/../../b" becomes "../b"
  // and is refused, while "a/../b" is just "b".
  const fs::path relative = fs::path(relativeAddress).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return;
  const fs::path page = _settings.assets / relative;
  std::error_code ignored;
  if (fs::is_regular_file(page, ignored)) _settings.show(page);
}

void LocalPage::sendScreenView(const std::string& analyticsId, const std::string& screen) {
  if (!supportsAnalytics()) return;
  const Json view{{"id", analyticsId}, {"screen", screen}};
  std::ofstream log(_settings.analyticsLog, std::ios::app);
  // The -1 keeps the record on one line, and replace substitutes broken UTF-8 where dump would
  // otherwise throw. endl flushes, so the check below sees a failed write.
  log << view.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  if (!log) engine::reportProblem("cannot write to " + _settings.analyticsLog.string());
}

}  // namespace desktop
