// The game's surroundings on a desktop. This is a game for children, so nothing here leaves the
// machine: variables come from the command line, analytics go to a file if one is named, and the
// only pages are those beside the assets.
#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "engine/host/Host.h"

namespace desktop {

using HostVariables = std::map<std::string, std::string>;

/// Starts xdg-open on the file, with no shell, and does not wait for it.
void showInBrowser(const std::filesystem::path& page);

class LocalPage final : public engine::Page {
 public:
  struct Settings {
    std::filesystem::path assets;
    HostVariables variables;
    std::filesystem::path analyticsLog;  ///< Empty for no analytics.
    std::function<void(const std::filesystem::path&)> show = showInBrowser;
  };

  explicit LocalPage(Settings settings) : _settings(std::move(settings)) {}

  /// The one function is "getKitVars", which gives the variables.
  nlohmann::ordered_json call(const std::string& function,
                              const std::vector<nlohmann::ordered_json>& arguments) override;
  void open(const std::string& relativeAddress) override;
  bool supportsAnalytics() const override { return !_settings.analyticsLog.empty(); }
  /// Appends a line of JSON.
  void sendScreenView(const std::string& analyticsId, const std::string& screen) override;

 private:
  Settings _settings;
};

}  // namespace desktop
