// Tells the host which screens are seen, under the project's analytics identifier. Without an
// identifier, or on a host that wants none of it, it does nothing.
#pragma once

#include <string>
#include <utility>

#include "engine/host/Host.h"

namespace engine {

class Analytics {
 public:
  Analytics(Page& page, std::string id) : _page(page), _id(std::move(id)) {}

  bool isSupported() const { return !_id.empty() && _page.supportsAnalytics(); }

  void sendScreenView(const std::string& screen) {
    if (isSupported()) _page.sendScreenView(_id, screen);
  }

 private:
  Page& _page;
  std::string _id;
};

}  // namespace engine
