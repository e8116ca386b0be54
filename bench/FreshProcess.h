// Start-up time and peak memory mean something only in a process that has done nothing else.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace bench {

using Figures = std::map<std::string, double>;

/// Runs `measure` in a child process, and adds that process's "peak_MiB". Throws if it fails.
Figures inFreshProcess(const std::function<Figures()>& measure);

}  // namespace bench
