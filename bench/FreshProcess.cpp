/*
 * Forks a child that takes the measurement and sends its figures back as JSON through a pipe,
 * while the parent reaps it and adds its peak memory.
 */
#include "bench/FreshProcess.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

Figures inFreshProcess(const std::function<Figures()>& measure) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    const std::string report = nlohmann::json(measure()).dump();
    // `_exit` skips the exit handlers and stdio buffers inherited from the parent.
    _exit(write(ends[1], report.data(), report.size()) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  // If the parent kept this end open, reading after a silent child would block forever.
  close(ends[1]);

  // The report is far smaller than the pipe, so the child never waits for us.
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  std::string report(BUFSIZ, ' ');
  const bool hasReported = read(ends[0], report.data(), report.size()) > 0;
  close(ends[0]);
  if (status != 0 || !hasReported) throw std::runtime_error("the measurement failed");

  auto figures = nlohmann::json::parse(report).get<Figures>();
  // Linux gives ru_maxrss in KiB, so 51200 becomes 50.
  figures["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  return figures;
}

}  // namespace bench
