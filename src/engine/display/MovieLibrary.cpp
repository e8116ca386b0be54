/*
 * Builds a library of pictures and symbols from JSON, and refuses data that is malformed or out of
 * bounds. Pictures are read first, then all symbols are created empty, then their cues and layers
 * are filled in, because keys hold plain pointers into the library's own tables. Once those links
 * are complete, a check bounds the nesting. Errors of the JSON library leave as DataError, like
 * the complaints raised here. A symbol is handed out as a pointer that shares ownership of the
 * whole library, which keeps the pictures and symbols that its keys point at alive.
 */
#include "engine/display/MovieLibrary.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Far beyond any real movie. They keep a damaged file from hanging the game or filling its memory.
constexpr double largestNumber = 1e6;
// The rate must stay above zero, since label positions are divided by it.
constexpr double lowestFrameRate = 0.01;
constexpr double highestFrameRate = 1000;
constexpr int deepestNesting = 32;
constexpr std::size_t mostLayersInAClip = 10000;

void require(bool condition, const std::string& complaint) {
  if (!condition) throw DataError(complaint);
}

double numberIn(const Json& object, const char* field, double least, double most) {
  // A missing field or one that is no number throws a JSON exception here, which parse turns into
  // a DataError.
  const double number = object.at(field).get<double>();
  if (number < least || number > most) throw DataError(inQuotes(field) + " is out of range");
  return number;
}

double numberOr(const Json& object, const char* field, double absent) {
  return object.contains(field) ? numberIn(object, field, -largestNumber, largestNumber) : absent;
}

/// A list that is missing is empty.
const Json::array_t& listIn(const Json& object, const char* field) {
  // The function returns a reference, so the empty list has to outlive the call.
  static const Json::array_t none;
  return object.contains(field) ? object.at(field).get_ref<const Json::array_t&>() : none;
}

const Json::object_t& tableIn(const Json& object, const char* field) {
  static const Json::object_t none;
  return object.contains(field) ? object.at(field).get_ref<const Json::object_t&>() : none;
}

Rect rectIn(const Json& object, const char* field) {
  const auto sides = object.at(field).get<std::vector<double>>();
  const auto isSane = [](double side) { return std::abs(side) <= largestNumber; };
  // The count is tested first, as the later terms index the sides. The corner may be negative, but
  // the width and height may not.
  require(sides.size() == 4 && std::ranges::all_of(sides, isSane) && sides[2] >= 0 && sides[3] >= 0,
          inQuotes(field) + " is no rectangle");
  return {sides[0], sides[1], sides[2], sides[3]};
}

/// What `key` names in its field of that name; null when it has no such field.
template <typename Table>
const typename Table::mapped_type* lookUp(const Table& table, const Json& key, const char* field) {
  if (!key.contains(field)) return nullptr;
  const auto name = key.at(field).get<std::string>();
  const auto found = table.find(name);
  if (found == table.end()) throw DataError("unknown " + std::string(field) + " " + inQuotes(name));
  // The pointer leads into the table itself, so the entry must stay in place as long as the key is
  // used.
  return &found->second;
}

std::optional<Ease> easeOf(const Json& key) {
  const std::string name = key.value("ease", "Linear");
  const auto ease = fromName<Ease>(name);
  // "Hold" is the one name that may lack an ease: it comes back as an empty optional, while a key
  // without the field gets "Linear".
  if (!ease && name != "Hold") throw DataError("unknown ease " + inQuotes(name));
  return ease;
}

std::vector<MovieCue> cuesOf(const Json& symbol, int frames) {
  // The map sorts the cues and merges those of one frame: labels at 5 and 2 and a sound at 5 give
  // two cues, the one at 2 first and the one at 5 with both names.
  std::map<double, MovieCue> byFrame;
  const auto collect = [&](const char* field, std::vector<std::string> MovieCue::*names) {
    for (const Json& item : listIn(symbol, field)) {
      const double frame = numberIn(item, "at", 0, frames);
      byFrame[frame].frame = frame;
      (byFrame[frame].*names).push_back(item.at("name").get<std::string>());
    }
  };
  collect("labels", &MovieCue::labels);
  collect("sounds", &MovieCue::sounds);

  std::vector<MovieCue> cues;
  cues.reserve(byFrame.size());
  for (auto& [frame, cue] : byFrame) cues.push_back(std::move(cue));
  return cues;
}

/// Makes sure that a clip of any symbol is a tree of bounded size.
class NestingCheck {
 public:
  struct Extent {
    int depth = 0;
    std::size_t layers = 0;
  };

  Extent measure(const MovieSymbol& symbol, int level = 0) {
    // A symbol used in many places is measured once. Results are stored only when complete, so a
    // symbol that contains itself is not found here and descends until the level check stops it.
    if (const auto known = _known.find(&symbol); known != _known.end()) return known->second;
    const std::string who = "symbol " + inQuotes(symbol.name);
    require(level < deepestNesting, who + " contains itself, or is nested too deeply");

    Extent extent;
    for (const MovieLayer& layer : symbol.layers) {
      std::size_t largestContent = 0;
      for (const MovieKey& key : layer.keys) {
        if (key.symbol == nullptr) continue;
        const Extent nested = measure(*key.symbol, level + 1);
        extent.depth = std::max(extent.depth, nested.depth + 1);
        largestContent = std::max(largestContent, nested.layers);
      }
      // A layer counts itself and the largest symbol among its keys, not their sum: keys that show
      // symbols of 3 and 5 layers make 6.
      extent.layers += 1 + largestContent;
    }
    // The level alone misses depth behind a stored result. If a nested symbol was measured earlier
    // with depth 31, this one comes to 32 and is refused, though the walk went down only one
    // level.
    require(extent.depth < deepestNesting, who + " is nested too deeply");
    require(extent.layers <= mostLayersInAClip, who + " has too many layers");
    return _known[&symbol] = extent;
  }

 private:
  std::map<const MovieSymbol*, Extent> _known;
};

}  // namespace

class MovieLibrary::Reader {
 public:
  explicit Reader(MovieLibrary& library) : _library(library) {}

  void read(const Json& file, const Atlases& atlases) {
    const double frameRate = numberIn(file, "frameRate", lowestFrameRate, highestFrameRate);
    readPictures(file, atlases);

    // Every symbol exists before any is read, because keys point at them.
    const auto& symbols = tableIn(file, "symbols");
    for (const auto& [name, symbol] : symbols) {
      // The cast drops a fraction, so 12.7 frames become 12.
      const auto frames = static_cast<int>(numberIn(symbol, "frames", 1, largestNumber));
      _library._symbols[name] = {.name = name, .frameRate = frameRate, .frames = frames};
    }
    for (auto& [name, symbol] : _library._symbols) readSymbol(symbols.at(name), symbol);

    NestingCheck check;
    // This has to wait until every symbol has its layers, since the check follows the keys from
    // one symbol into the next.
    for (const auto& [name, symbol] : _library._symbols) check.measure(symbol);
  }

 private:
  void readPictures(const Json& file, const Atlases& atlases) {
    std::vector<TexturePtr> pages;
    for (const Json& name : listIn(file, "atlases")) {
      pages.push_back(atlases(name.get<std::string>()));
    }
    for (const auto& [name, image] : tableIn(file, "images")) {
      // Images name their atlas by its index in the file's list. Without atlases the upper bound
      // is -1, so no index passes.
      const double page = numberIn(image, "atlas", 0, static_cast<double>(pages.size()) - 1);
      _library._pictures[name] = {pages[static_cast<std::size_t>(page)], rectIn(image, "rect"),
                                  rectIn(image, "box")};
    }
  }

  void readSymbol(const Json& source, MovieSymbol& symbol) const {
    symbol.cues = cuesOf(source, symbol.frames);
    for (const Json& layer : listIn(source, "layers")) {
      std::vector<MovieKey> keys;
      for (const Json& key : listIn(layer, "keys")) keys.push_back(readKey(key, symbol.frames));
      // The search looks for a key that is not before its successor, so equal frames are refused
      // too: 0, 5, 5 fails. Together with the test for frame 0, this gives each position in the
      // movie a key at or before it.
      const bool isInOrder =
          std::ranges::adjacent_find(keys, std::greater_equal(), &MovieKey::frame) == keys.end();
      require(isInOrder && !keys.empty() && keys.front().frame == 0,
              "the keys of a layer of " + inQuotes(symbol.name) + " do not rise from frame 0");
      symbol.layers.push_back({layer.value("name", ""), std::move(keys)});
    }
  }

  MovieKey readKey(const Json& key, int frames) const {
    // Only the first key of a layer can do without "at", as a later one at 0 would break the
    // rising order.
    return {.frame = key.contains("at") ? numberIn(key, "at", 0, frames) : 0,
            .picture = lookUp(_library._pictures, key, "image"),
            .symbol = lookUp(_library._symbols, key, "symbol"),
            .phase = numberOr(key, "phase", 0),
            .position = {numberOr(key, "x", 0), numberOr(key, "y", 0)},
            .scale = {numberOr(key, "scaleX", 1), numberOr(key, "scaleY", 1)},
            .rotation = numberOr(key, "rotation", 0),
            .alpha = numberOr(key, "alpha", 1),
            .visible = key.value("visible", true),
            .ease = easeOf(key)};
  }

  MovieLibrary& _library;
};

double MovieSymbol::labelPosition(std::string_view label) const {
  for (const MovieCue& cue : cues) {
    // The position is in seconds: frame 30 at a rate of 24 gives 1.25. Cues are sorted, so a
    // repeated label gives its earliest place, and -1 cannot be mistaken for a position because
    // frames start at 0.
    if (std::ranges::find(cue.labels, label) != cue.labels.end()) return cue.frame / frameRate;
  }
  return -1;
}

std::shared_ptr<const MovieLibrary> MovieLibrary::parse(std::string_view json,
                                                        const Atlases& atlases) {
  auto library = std::make_shared<MovieLibrary>();
  try {
    // If reading throws, the half-filled library goes with the local pointer and no caller sees
    // it.
    Reader(*library).read(Json::parse(json), atlases);
  } catch (const Json::exception& error) {
    throw DataError(error.what());
  }
  return library;
}

MovieSymbolPtr MovieLibrary::symbol(std::string_view name) const {
  const auto found = _symbols.find(name);
  if (found == _symbols.end()) return nullptr;
  // This pointer aims at the symbol but counts as an owner of the library, so the library must
  // itself be held by a shared_ptr, as parse arranges.
  return {shared_from_this(), &found->second};
}

}  // namespace engine
