/*
 * Turns a .movie file into a Movie, following symbols from use to definition. Each read makes a
 * Reading, which indexes the file's own symbols and then calls require for every symbol and export
 * in it. From there require, readSymbol, readLayer, readPose and readContent call one another
 * recursively, since a layer or key may show another symbol. Parts and finished symbols gather in
 * one Movie, while the index of shared symbols is filled by the constructor and only read
 * afterwards.
 */
#include "pack/MovieReader.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace pack {
namespace {

constexpr int kDefaultFrameRate = 30;
constexpr double kFinestDetail = 8;

// "scale" comes first so that "scaleX" or "scaleY" beside it has the last word.
constexpr std::array<std::pair<const char*, double Key::*>, 8> kPoseNumbers{{
    {"x", &Key::x},
    {"y", &Key::y},
    {"rotation", &Key::rotation},
    {"scale", &Key::scaleX},
    {"scale", &Key::scaleY},
    {"scaleX", &Key::scaleX},
    {"scaleY", &Key::scaleY},
    {"alpha", &Key::alpha},
}};

// The attributes a layer and a key have in common, plus the one that sets them apart: "name" for a
// layer, "at" for a key.
std::vector<std::string_view> poseAttributesAnd(std::string_view other) {
  std::vector<std::string_view> names{other,    "part",  "symbol",  "color",
                                      "detail", "phase", "visible", "ease"};
  for (const auto& [name, field] : kPoseNumbers) names.emplace_back(name);
  return names;
}

int frameRateOf(const XmlFile& file) {
  return file.wholeNumber(file.root(), "frameRate", 1).value_or(kDefaultFrameRate);
}

// The bound is inclusive: in a symbol of 24 frames, 24 is accepted and 25 is an error.
int frameOf(const XmlFile& file, pugi::xml_node element, int frames) {
  file.required(element, "at");
  const int at = file.wholeNumber(element, "at", 0).value_or(0);
  if (at > frames) {
    file.fail(element, fmt::format("frame {} is past the symbol's {} frames", at, frames));
  }
  return at;
}

std::vector<Cue> readCues(const XmlFile& file, pugi::xml_node symbol, const char* kind,
                          int frames) {
  std::vector<Cue> cues;
  for (const auto element : symbol.children(kind)) {
    file.allowAttributes(element, {"name", "at"});
    cues.push_back({file.required(element, "name"), frameOf(file, element, frames)});
  }
  // Cues may stand in any order in the source. Those at the same frame keep the order they are
  // written in.
  std::ranges::stable_sort(cues, {}, &Cue::at);
  return cues;
}

}  // namespace

// The state of reading one library.
class MovieReader::Reading {
 public:
  Reading(const XmlFile& file, const Index& shared, const Drawings& drawings)
      : _file(file), _shared(shared), _drawings(drawings) {}

  // Callable only on a temporary, because it moves the finished movie out and leaves the object
  // spent.
  Movie run() && {
    const auto root = _file.root();
    _movie.frameRate = frameRateOf(_file);
    _movie.leastPages = _file.wholeNumber(root, "pages", 1).value_or(1);
    // All names are indexed before any symbol is read, so a symbol may use one that is defined
    // further down.
    addSymbols(_file, _own);
    for (const auto element : root.children()) {
      const bool isExport = isNamed(element, "export");
      if (isExport) _file.allowAttributes(element, {"symbol"});
      require(_file, element, _file.required(element, isExport ? "symbol" : "name"));
    }
    // Only pages that are asked for are checked. Without the attribute the least is 1, and a movie
    // with no parts still passes.
    if (root.attribute("pages") && std::ssize(_movie.parts) < _movie.leastPages) {
      _file.fail(root, fmt::format("too few parts to fill {} pages", _movie.leastPages));
    }
    return std::move(_movie);
  }

 private:
  // Reads the symbol that `user`, an element of `file`, calls `name`.
  void require(const XmlFile& file, pugi::xml_node user, const std::string& name) {
    // Looked up even if the symbol has been read already, because find also reports a shared
    // symbol whose needs are hidden by the movie's own, and that depends on who is asking.
    const Definition definition = find(file, user, name);
    if (_movie.symbols.contains(name)) return;
    // The names in _open form the path from the outermost symbol to this one. If a shows b and b
    // shows a, the second insert of a fails, which stops the recursion.
    if (!_open.insert(name).second) {
      file.fail(user, fmt::format("symbol \"{}\" contains itself", name));
    }
    if (frameRateOf(*definition.file) != _movie.frameRate) {
      file.fail(user, fmt::format("symbol \"{}\" is made for another frame rate", name));
    }
    // A symbol is entered only when complete, so the symbols it contains are entered before it.
    _movie.symbols.emplace(name, readSymbol(*definition.file, definition.element));
    _open.erase(name);
  }

  // A library's own symbol hides a shared one, unless a shared symbol needs the one that is hidden.
  Definition find(const XmlFile& file, pugi::xml_node user, const std::string& name) const {
    // The file's own elements see its own symbols first and then the shared ones. Elements of a
    // shared file see only shared symbols, and fail if the movie defines the same name, because
    // the result has room for one symbol per name.
    const auto own = _own.find(name);
    if (own != _own.end() && &file == &_file) return own->second;
    const auto shared = _shared.find(name);
    if (shared == _shared.end()) file.fail(user, fmt::format("unknown symbol \"{}\"", name));
    if (own == _own.end()) return shared->second;
    // The same file on both sides: a shared file is being previewed.
    if (shared->second.file->name() == _file.name()) return own->second;
    _file.fail(own->second.element, fmt::format("symbol \"{}\" hides the shared one that {} needs",
                                                name, file.origin(user)));
  }

  Symbol readSymbol(const XmlFile& file, pugi::xml_node element) {
    file.allowAttributes(element, {"name", "frames"});
    file.allowChildren(element, {"layer", "label", "sound"});
    Symbol symbol;
    symbol.frames = file.wholeNumber(element, "frames", 1).value_or(1);
    for (const auto layer : element.children("layer")) {
      symbol.layers.push_back(readLayer(file, layer, symbol.frames));
    }
    symbol.labels = readCues(file, element, "label", symbol.frames);
    symbol.sounds = readCues(file, element, "sound", symbol.frames);
    return symbol;
  }

  Layer readLayer(const XmlFile& file, pugi::xml_node element, int frames) {
    file.allowAttributes(element, poseAttributesAnd("name"));
    file.allowChildren(element, {"key"});
    // One key is carried through the layer. It starts with the layer's attributes, and each key
    // element changes only what it names: with x="10" on the layer and y="3" on a key, that key
    // has both, and so do later ones until they say otherwise.
    Key key;
    readPose(file, element, key);
    // At most one of the two is not empty, so joining them picks the name of whatever the layer
    // shows.
    Layer layer{element.attribute("name").as_string((key.part.id + key.symbol).c_str()), {}};
    const auto add = [&](const Key& complete, pugi::xml_node source) {
      // emplace leaves an existing entry alone, so the origin stays that of the first use.
      if (!complete.part.id.empty()) _movie.parts.emplace(complete.part, file.origin(source));
      layer.keys.push_back(complete);
    };

    const auto first = element.child("key");
    // Gives the layer its key at frame 0. If the first key is at 12, the layer's own pose holds
    // from 0 and jumps at 12. Only the copy loses its ease; the keys that follow still inherit the
    // one set on the layer.
    if (!first || frameOf(file, first, frames) > 0) {
      Key opening = key;
      opening.ease.reset();
      add(opening, element);
    }
    for (const auto keyElement : element.children("key")) {
      file.allowAttributes(keyElement, poseAttributesAnd("at"));
      file.allowChildren(keyElement, {});
      key.at = frameOf(file, keyElement, frames);
      if (!layer.keys.empty() && key.at <= layer.keys.back().at) {
        file.fail(keyElement, "each key must be later than the one before");
      }
      readPose(file, keyElement, key);
      add(key, keyElement);
    }
    return layer;
  }

  // Changes what `element` names, and leaves the rest of `key`.
  void readPose(const XmlFile& file, pugi::xml_node element, Key& key) {
    // The order of the table matters here: scale="2" with scaleX="3" sets both to 2, then scaleX
    // to 3.
    for (const auto& [name, field] : kPoseNumbers) {
      key.*field = file.number(element, name).value_or(key.*field);
    }
    if (const auto visible = element.attribute("visible")) {
      const std::string_view value = visible.value();
      if (value != "true" && value != "false") file.fail(element, "\"visible\" is true or false");
      key.visible = value == "true";
    }
    if (const auto ease = element.attribute("ease")) {
      // The result is empty for a hold as well as for an unknown name, so the text has to tell
      // them apart.
      key.ease = engine::fromName<engine::Ease>(ease.value());
      if (!key.ease && ease.value() != kHold)
        file.fail(element, fmt::format("unknown ease \"{}\"", ease.value()));
    }
    readContent(file, element, key);
  }

  void readContent(const XmlFile& file, pugi::xml_node element, Key& key) {
    key.phase = file.wholeNumber(element, "phase", 0).value_or(key.phase);
    if (const auto color = element.attribute("color")) key.part.color = color.value();
    key.part.detail = file.number(element, "detail").value_or(key.part.detail);
    if (key.part.detail <= 0 || key.part.detail > kFinestDetail) {
      file.fail(element, fmt::format("\"detail\" must be above 0 and at most {}", kFinestDetail));
    }

    // Naming either one replaces both, so a key with a symbol drops an inherited part, and part=""
    // shows nothing. Naming neither keeps the content. Colour and detail carry over in each case.
    if (!element.attribute("part") && !element.attribute("symbol")) return;
    key.part.id = element.attribute("part").value();
    key.symbol = element.attribute("symbol").value();
    if (!key.part.id.empty() && !key.symbol.empty()) {
      file.fail(element, "a layer shows a part or a symbol, not both");
    }
    if (!key.part.id.empty() && !_drawings.contains(key.part.id)) {
      file.fail(element, fmt::format("unknown id \"{}\"", key.part.id));
    }
    if (!key.symbol.empty()) require(file, element, key.symbol);
  }

  const XmlFile& _file;
  const Index& _shared;
  const Drawings& _drawings;
  Index _own;
  // The symbols being read, each inside another.
  std::set<std::string> _open;
  Movie _movie;
};

MovieReader::MovieReader(fs::path content, const std::vector<std::string>& shared)
    : _content(std::move(content)) {
  for (const auto& name : shared) {
    // Definitions point at these files, so each is held by pointer and keeps its address while the
    // vector grows. All share one index, so two shared files may not define the same name.
    addSymbols(*_files.emplace_back(std::make_unique<XmlFile>(_content, name, "movies")), _shared);
  }
}

Movie MovieReader::read(const std::string& name, const Drawings& drawings) const {
  // The reading refers to this file until run returns. The Movie holds only copies.
  const XmlFile file(_content, name, "movies");
  return Reading(file, _shared, drawings).run();
}

void MovieReader::addSymbols(const XmlFile& file, Index& index) {
  file.allowAttributes(file.root(), {"frameRate", "pages"});
  file.allowChildren(file.root(), {"symbol", "export"});
  for (const auto element : file.root().children("symbol")) {
    const auto [first, isNew] =
        index.emplace(file.required(element, "name"), Definition{&file, element});
    if (!isNew) {
      file.fail(element, fmt::format("symbol \"{}\" is already defined at {}", first->first,
                                     first->second.file->origin(first->second.element)));
    }
  }
}

}  // namespace pack
