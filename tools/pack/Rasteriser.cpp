#include "pack/Rasteriser.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <system_error>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pack/ContentError.h"
#include "pack/MemoryFile.h"
#include "pack/Parallel.h"

namespace pack {
namespace {

// The coarse render that finds a drawing looks this far from the pivot, in design pixels.
constexpr int kProbeReach = 3072;
constexpr int kPixelsPerProbeTexel = 8;
// Fine tips can be too faint for the probe, so the exact render looks a little further.
constexpr int kProbeMarginTexels = 2;
// The edge of a turned quad is not smoothed, so it must fall on transparent texels.
constexpr int kBorderTexels = 2;

// Waits for a free core and holds it. (GCC 12's std::counting_semaphore can miss a wake-up.)
class CoreTicket {
 public:
  CoreTicket() {
    std::unique_lock lock(_mutex);
    _freed.wait(lock, [] { return _taken < coreCount(); });
    ++_taken;
  }
  ~CoreTicket() {
    const std::scoped_lock lock(_mutex);
    --_taken;
    _freed.notify_one();
  }
  CoreTicket(const CoreTicket&) = delete;
  CoreTicket& operator=(const CoreTicket&) = delete;

 private:
  static inline std::mutex _mutex;
  static inline std::condition_variable _freed;
  static inline unsigned _taken = 0;
};

// The wait status of rsvg-convert, run with these files as its standard streams.
int runConverter(double scale, const MemoryFile& in, const MemoryFile& out, const MemoryFile& log) {
  std::string program = "rsvg-convert";
  std::string zoom = fmt::format("--zoom={}", scale);
  const std::array<char*, 3> arguments{program.data(), zoom.data(), nullptr};

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, in.descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, out.descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, log.descriptor(), STDERR_FILENO);

  const CoreTicket ticket;
  pid_t child = 0;
  int status = 0;
  int error = posix_spawnp(&child, program.c_str(), &streams, nullptr, arguments.data(), environ);
  if (error == 0 && waitpid(child, &status, 0) < 0) error = errno;

  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + program);
  return status;
}

// The smallest rectangle with even coordinates around `rect` times `scale`.
TexelRect evenCover(TexelRect rect, double scale = 1) {
  const auto down = [&](int edge) { return 2 * static_cast<int>(std::floor(edge * scale / 2)); };
  const auto up = [&](int edge) { return -down(-edge); };
  return {down(rect.x), down(rect.y), up(rect.right()) - down(rect.x),
          up(rect.bottom()) - down(rect.y)};
}

bool reachesEdge(TexelRect ink, const Image& image) {
  return !ink.empty() && (ink.x == 0 || ink.y == 0 || ink.right() == image.width() ||
                          ink.bottom() == image.height());
}

// Roughly where the artwork lies, in probe texels from the pivot.
TexelRect probe(const Artwork& artwork) {
  const TexelRect reach = TexelRect{}.grown(kProbeReach / kPixelsPerProbeTexel);
  const Image coarse = artwork.render(reach, 1.0 / kPixelsPerProbeTexel);
  const TexelRect ink = coarse.inkBounds();
  if (reachesEdge(ink, coarse)) {
    throw ContentError(artwork.origin,
                       fmt::format("reaches more than {} pixels from its pivot", kProbeReach));
  }
  return ink.empty() ? ink : TexelRect{reach.x + ink.x, reach.y + ink.y, ink.width, ink.height};
}

}  // namespace

Image rasterise(const std::string& svg, double scale, const std::string& origin) {
  const MemoryFile in, out, log;
  in.write(svg);
  if (runConverter(scale, in, out, log) != 0) {
    const std::string complaint = log.read();
    throw ContentError(origin, "rsvg-convert failed: " + complaint.substr(0, complaint.find('\n')));
  }
  return Image::decode(out.read());
}

Image Artwork::render(TexelRect area, double scale) const {
  return rasterise(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}")"
                               R"( viewBox="{} {} {} {}">{}</svg>)",
                               area.width, area.height, area.x / scale, area.y / scale,
                               area.width / scale, area.height / scale, markup),
                   1, origin);
}

Artwork::Cutout Artwork::cutOut(double scale) const {
  const TexelRect rough = probe(*this);
  for (int margin = kProbeMarginTexels;; margin *= 2) {
    const TexelRect area = evenCover(rough.grown(margin), scale * kPixelsPerProbeTexel);
    const Image exact = render(area, scale);
    const TexelRect ink = exact.inkBounds();
    if (reachesEdge(ink, exact)) continue;

    const TexelRect kept = evenCover(ink).grown(kBorderTexels);
    Cutout cutout{{area.x + kept.x, area.y + kept.y, kept.width, kept.height},
                  Image(kept.width, kept.height)};
    cutout.image.paste(exact, -kept.x, -kept.y);
    return cutout;
  }
}

}  // namespace pack
