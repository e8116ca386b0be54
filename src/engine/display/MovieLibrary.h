// The symbols of one movie file: timelines of layers and keys, which movie sprites play. A library
// never changes, and lasts as long as any of its symbols is held. docs/content.md describes how
// movies are written; the content build turns each into the JSON that is read here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/ImageSprite.h"

namespace engine {

struct MovieSymbol;
using MovieSymbolPtr = std::shared_ptr<const MovieSymbol>;

/// A layer's content and pose from one frame on. The content belongs to the library.
struct MovieKey {
  double frame = 0;
  const Picture* picture = nullptr;
  const MovieSymbol* symbol = nullptr;
  double phase = 0;  ///< The frame on which `symbol` starts.
  Point position;
  Point scale{1, 1};
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  std::optional<Ease> ease = Ease::Linear;  ///< Towards the next key; none holds the pose.
};

struct MovieLayer {
  std::string name;
  std::vector<MovieKey> keys;  ///< In order; the first is on frame 0.
};

/// The labels and sounds of one frame.
struct MovieCue {
  double frame = 0;
  std::vector<std::string> labels;
  std::vector<std::string> sounds;
};

struct MovieSymbol {
  std::string name;
  double frameRate = 1;
  int frames = 1;
  std::vector<MovieLayer> layers;  ///< From back to front.
  std::vector<MovieCue> cues;      ///< In order.

  int frameCount() const { return frames; }
  /// In seconds.
  double duration() const { return frames / frameRate; }
  /// In seconds; -1 when there is no such label.
  double labelPosition(std::string_view label) const;
};

class MovieLibrary : public std::enable_shared_from_this<MovieLibrary> {
 public:
  /// Gives the texture of an atlas page such as "atlas0".
  using Atlases = std::function<TexturePtr(const std::string& atlasName)>;

  /// Throws a `DataError` for anything malformed.
  static std::shared_ptr<const MovieLibrary> parse(std::string_view json, const Atlases& atlases);

  /// Null when there is none.
  MovieSymbolPtr symbol(std::string_view name) const;

 private:
  class Reader;

  std::map<std::string, Picture, std::less<>> _pictures;
  std::map<std::string, MovieSymbol, std::less<>> _symbols;
};

}  // namespace engine
