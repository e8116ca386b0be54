/*
 * Draws source files onto one contact sheet. drawPreview makes a FilePreview for each file, which
 * shows a picture whole, each drawing of a shared file, or each symbol of a movie at one or more
 * frames. Drawings and symbols both go through strip, which measures and renders them. The work is
 * spread over threads at each level, and gather puts the cells back in order.
 */
#include "pack/Preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string_view>

#include <fmt/core.h>

#include "pack/ContactSheet.h"
#include "pack/ContentError.h"
#include "pack/Frames.h"
#include "pack/PackSources.h"
#include "pack/Parallel.h"
#include "pack/Rasteriser.h"

namespace pack {
namespace {

constexpr int kStripFrames = 8;
// In pixels of the sheet: three pictures, or four drawings or frames, fit a row.
constexpr double kWidestPicture = 650;
constexpr double kWidestFrame = 484;

// Definitions that paint or shape others, and show nothing themselves.
constexpr std::array<std::string_view, 8> kUnseenElements{
    "linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter", "marker", "style"};

using Cells = std::vector<SheetCell>;

// The cells of make(0) to make(count - 1), in that order.
template <typename Make>
Cells gather(std::size_t count, const Make& make) {
  // Every job has a slot of its own, so the order in which jobs finish does not show on the sheet.
  std::vector<Cells> groups(count);
  parallelFor(count, [&](std::size_t i) { groups[i] = make(i); });
  Cells cells;
  for (Cells& group : groups) std::ranges::move(group, std::back_inserter(cells));
  return cells;
}

fs::path contentFolderOf(const fs::path& file) {
  // Climbs from the file upwards, so the innermost "content" wins. The path must be absolute: the
  // loop ends at the root, where no relative part is left.
  for (fs::path folder = file.parent_path(); folder.has_relative_path();
       folder = folder.parent_path()) {
    if (folder.filename() == "content") return folder;
  }
  throw ContentError(file.string(), "is not inside a folder called \"content\"");
}

// The cells of one file.
class FilePreview {
 public:
  // The members are initialised in the order they are declared, each from the one before. Without
  // a pack option, the first folder of the source names the pack, as "game_a" does for
  // "game_a/intro.movie".
  FilePreview(const fs::path& file, const PreviewOptions& options)
      : _options(options),
        _content(contentFolderOf(file)),
        _source(file.lexically_relative(_content).generic_string()),
        _sources(_content,
                 options.pack.empty() ? _source.substr(0, _source.find('/')) : options.pack) {}

  Cells cells() const {
    if (_source.ends_with(".movie")) return symbols();
    return PackSources::isShared(_source) ? drawings() : picture();
  }

 private:
  bool isWanted(const std::string& name) const {
    return _options.only.empty() || std::ranges::count(_options.only, name) > 0;
  }

  // What has the sheet to itself is never made smaller.
  double scaleFor(int longestSide, double room, bool isOnlyOneOfFile) const {
    const bool isAlone = isOnlyOneOfFile && _options.files.size() == 1;
    // A scale from the options beats everything. Otherwise the picture only shrinks: with room for
    // 484, a side of 968 gives 0.5 and a side of 200 stays at 1.
    return _options.scale.value_or(isAlone ? 1 : std::min(1.0, room / longestSide));
  }

  int frames() const {
    if (!_source.ends_with(".movie")) return 1;
    // A whole movie shows one frame of each symbol. Asking for symbols by name brings out strips,
    // unless the number of frames is given.
    return _options.frames.value_or(_options.only.empty() ? 1 : kStripFrames);
  }

  Cells picture() const {
    const XmlFile file(_content, _source, "svg");
    const int width = file.root().attribute("width").as_int();
    const int height = file.root().attribute("height").as_int();
    // Also checks that both sides are whole numbers of at least 1, so it must come before the
    // scale is worked out from them.
    const std::string svg = _sources.readPicture(_source);
    const double scale = scaleFor(std::max(width, height), kWidestPicture, true);
    return {{fmt::format("{} {}x{}", fs::path(_source).stem().string(), width, height),
             rasterise(svg, scale, _source), std::nullopt}};
  }

  Cells drawings() const {
    const XmlFile file(_content, _source, "svg");
    // These nodes point into `file`, which lives until gather has finished its jobs.
    std::vector<pugi::xml_node> shown;
    for (const auto defs : file.root().children("defs")) {
      for (const auto element : defs.children()) {
        if (element.attribute("id") && isWanted(element.attribute("id").value()) &&
            std::ranges::count(kUnseenElements, element.name()) == 0) {
          shown.push_back(element);
        }
      }
    }
    return gather(shown.size(), [&](std::size_t i) {
      const std::string id = shown[i].attribute("id").value();
      return strip(_sources.drawings().definitions({id}), {{id, Drawings::use(id, "")}},
                   file.origin(shown[i]));
    });
  }

  Cells symbols() const {
    const Movie movie = _sources.readMovie(_source);
    std::vector<std::string> ids;
    for (const auto& [part, origin] : movie.parts) ids.push_back(part.id);
    const std::string definitions = _sources.drawings().definitions(ids);

    std::vector<std::string> shown;
    // Holds the shared symbols that were copied in too, so those get cells as well.
    for (const auto& [name, symbol] : movie.symbols) {
      if (isWanted(name)) shown.push_back(name);
    }
    return gather(shown.size(), [&](std::size_t i) {
      const int length = movie.symbols.at(shown[i]).frames;
      // A symbol shorter than the strip shows each frame once.
      const int count = std::min(frames(), length);
      std::vector<Pose> poses;
      for (int step = 0; step < count; ++step) {
        // Spreads the steps evenly from frame 0: 8 steps over 30 frames give 0, 3, 7, 11, 15, 18,
        // 22 and 26.
        const int frame = step * length / count;
        poses.push_back({fmt::format("{} {}/{}", step == 0 ? shown[i] : "", frame, length),
                         drawFrame(movie, shown[i], frame)});
      }
      return strip(definitions, poses, fmt::format("{}: symbol \"{}\"", _source, shown[i]));
    });
  }

  struct Pose {
    std::string label;
    std::string markup;
  };

  // A cell for each pose, all with the same view, so that movement shows.
  Cells strip(const std::string& definitions, const std::vector<Pose>& poses,
              const std::string& origin) const {
    // All poses are drawn on top of one another and measured once at scale 1. That area covers
    // every pose, and it also gives the size written in the label.
    Artwork all{definitions, origin};
    for (const Pose& pose : poses) all.markup += pose.markup;
    const TexelRect bounds = all.cutOut(1).area;
    const double scale = scaleFor(std::max(bounds.width, bounds.height), kWidestFrame,
                                  _options.only.size() == 1 && poses.size() == 1);
    const auto scaled = [&](int length) { return static_cast<int>(std::ceil(length * scale)); };
    const TexelRect view{scaled(bounds.x), scaled(bounds.y), scaled(bounds.width),
                         scaled(bounds.height)};

    Cells cells(poses.size());
    // Runs inside the jobs of gather. Each parallelFor starts its own threads, so an inner one
    // never waits for a free worker of an outer one.
    parallelFor(poses.size(), [&](std::size_t i) {
      const Artwork artwork{definitions + poses[i].markup, origin};
      cells[i] = {poses[i].label, artwork.render(view, scale), view};
    });
    // Needs at least one pose.
    cells.front().label += fmt::format(" {}x{}", bounds.width, bounds.height);
    cells.front().startsRow = frames() > 1;
    return cells;
  }

  const PreviewOptions& _options;
  fs::path _content;
  std::string _source;
  PackSources _sources;
};

}  // namespace

Image drawPreview(const PreviewOptions& options) {
  const Cells cells = gather(options.files.size(), [&](std::size_t i) {
    // The path is made absolute and normal first, because the content folder and the source name
    // are worked out from its text alone.
    return FilePreview(fs::absolute(options.files[i]).lexically_normal(), options).cells();
  });
  // Happens when no name matches the wanted ones, for example. There must be at least one file, as
  // the message names the first.
  if (cells.empty()) throw ContentError(options.files.front().string(), "nothing to show");
  return drawContactSheet(cells, options.background);
}

}  // namespace pack
