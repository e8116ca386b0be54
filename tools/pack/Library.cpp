/*
 * Rasterises the parts of a movie, packs them onto atlas pages and describes the result as JSON.
 * buildLibrary runs in stages: rasterisePart for every part in parallel, then one layout from all
 * the sizes, then buildPage for every page in parallel, and last the describe overloads, which
 * nest to follow the structure of the movie. Parts, sizes and layout places share one index, so
 * their order must not change between stages.
 */
#include "pack/Library.h"

#include <sstream>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "pack/Atlas.h"
#include "pack/Parallel.h"
#include "pack/Rasteriser.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

struct RasterisedPart {
  Part part;
  // In texels from the pivot.
  TexelRect area;
  std::string png;
};

// Names one way of rasterising a drawing: "wheel" in red at detail 0.5 becomes "wheel(red)@0.5",
// and a part with no colour and detail 1 keeps its bare id. The image table and the keys both get
// their names here, so the two always match.
std::string imageName(const Part& part) {
  std::string name = part.id;
  if (!part.color.empty()) name += fmt::format("({})", part.color);
  if (part.detail != 1) name += fmt::format("@{}", part.detail);
  return name;
}

RasterisedPart rasterisePart(const Part& part, const std::string& origin, const Drawings& drawings,
                             const Cache& cache) {
  const Artwork artwork{drawings.definitions({part.id}) + Drawings::use(part.id, part.color),
                        fmt::format("{}: part \"{}\"", origin, part.id)};
  const double scale = kTexelsPerPixel * part.detail;
  // An entry is a line with the area, then the picture.
  const std::string entry = cache.fetch("part", fmt::format("{} {}", scale, artwork.markup), [&] {
    const auto [area, image] = artwork.cutOut(scale);
    return fmt::format("{} {} {} {}\n", area.x, area.y, area.width, area.height) + image.toPng();
  });
  // The first line break is the one that ends the area. The PNG bytes after it contain line breaks
  // of their own, so the entry must not be split at a later one.
  const auto lineEnd = entry.find('\n');
  TexelRect area;
  std::istringstream(entry.substr(0, lineEnd)) >> area.x >> area.y >> area.width >> area.height;
  return {part, area, entry.substr(lineEnd + 1)};
}

// The cache key is made of the position and PNG bytes of each part on this page, so changes to
// other pages do not touch it.
std::string buildPage(std::size_t page, const AtlasLayout& layout,
                      const std::vector<RasterisedPart>& parts, const Cache& cache) {
  std::vector<std::size_t> members;
  std::string inputs;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto& place = layout.places[i];
    if (place.page != page) continue;
    members.push_back(i);
    inputs += fmt::format("{} {} ", place.x, place.y) + parts[i].png;
  }
  return cache.fetch("atlas", inputs, [&] {
    Image atlas(layout.pages[page].width, layout.pages[page].height);
    for (const std::size_t i : members) {
      atlas.paste(Image::decode(parts[i].png), layout.places[i].x, layout.places[i].y);
    }
    // Comes after the last paste, which replaces texels and would wipe out colour already spread
    // into the gaps.
    atlas.bleed();
    return atlas.toPng();
  });
}

// "rect" is the place on the page and "box" the place around the pivot. Only the box is divided by
// the detail as well, so at detail 2 it is half as wide as the rect.
Json describe(const RasterisedPart& image, const AtlasLayout::Place& place) {
  const TexelRect area = image.area;
  const double scale = kTexelsPerPixel * image.part.detail;
  return {{"atlas", place.page},
          {"rect",
           {place.x / kTexelsPerPixel, place.y / kTexelsPerPixel, area.width / kTexelsPerPixel,
            area.height / kTexelsPerPixel}},
          {"box", {area.x / scale, area.y / scale, area.width / scale, area.height / scale}}};
}

// Writes only what differs from a default Key, so whoever reads the library must assume the same
// defaults.
Json describe(const Key& key) {
  Json json{{"at", key.at}};
  const Key defaults;
  const auto add = [&](const char* name, auto Key::*field) {
    if (key.*field != defaults.*field) json[name] = key.*field;
  };
  if (!key.part.id.empty()) json["image"] = imageName(key.part);
  add("symbol", &Key::symbol);
  add("phase", &Key::phase);
  add("x", &Key::x);
  add("y", &Key::y);
  add("rotation", &Key::rotation);
  add("scaleX", &Key::scaleX);
  add("scaleY", &Key::scaleY);
  add("alpha", &Key::alpha);
  add("visible", &Key::visible);
  // No curve differs from the default, Linear, so a hold is written out by name.
  if (key.ease != defaults.ease) json["ease"] = key.ease ? engine::nameOf(*key.ease) : kHold;
  return json;
}

Json describe(const Cue& cue) {
  return {{"name", cue.name}, {"at", cue.at}};
}

// The template below must see this overload before its own definition, because argument-dependent
// lookup does not search the unnamed namespace. The body has to wait, since it uses the template
// for the keys.
Json describe(const Layer& layer);

template <typename Item>
Json describe(const std::vector<Item>& items) {
  Json list = Json::array();
  for (const Item& item : items) list.push_back(describe(item));
  return list;
}

Json describe(const Layer& layer) {
  return {{"name", layer.name}, {"keys", describe(layer.keys)}};
}

Json describe(const Symbol& symbol) {
  return {{"frames", symbol.frames},
          {"labels", describe(symbol.labels)},
          {"sounds", describe(symbol.sounds)},
          {"layers", describe(symbol.layers)}};
}

}  // namespace

std::map<std::string, std::string> buildLibrary(const Movie& movie, const Drawings& drawings,
                                                const Cache& cache) {
  const std::vector<std::pair<Part, std::string>> wanted(movie.parts.begin(), movie.parts.end());
  std::vector<RasterisedPart> parts(wanted.size());
  std::vector<AtlasLayout::Size> sizes(wanted.size());
  // Each job writes only to its own elements, so no lock is needed.
  parallelFor(wanted.size(), [&](std::size_t i) {
    parts[i] = rasterisePart(wanted[i].first, wanted[i].second, drawings, cache);
    sizes[i] = {parts[i].area.width, parts[i].area.height};
  });

  const AtlasLayout layout = layOutAtlas(sizes, movie.leastPages);
  std::vector<std::string> pages(layout.pages.size());
  parallelFor(pages.size(), [&](std::size_t i) { pages[i] = buildPage(i, layout, parts, cache); });

  std::map<std::string, std::string> files;
  Json library{{"frameRate", movie.frameRate},
               {"atlases", Json::array()},
               {"images", Json::object()},
               {"symbols", Json::object()}};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string name = fmt::format("atlas{}", i);
    library["atlases"].push_back(name);
    files[name + ".png"] = std::move(pages[i]);
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    library["images"][imageName(parts[i].part)] = describe(parts[i], layout.places[i]);
  }
  for (const auto& [name, symbol] : movie.symbols) library["symbols"][name] = describe(symbol);
  files["library.json"] = library.dump() + '\n';
  return files;
}

}  // namespace pack
