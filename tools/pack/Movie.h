// A movie library as its source describes it, with nothing left implicit: every key is complete,
// every layer has a key at frame 0, and every symbol that is named is here.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ease.h"

namespace pack {

/// What sources and libraries call an ease without a curve.
inline constexpr std::string_view kHold = "Hold";

/// One way of rasterising a drawing.
struct Part {
  std::string id;
  std::string color;
  double detail = 1;

  auto operator<=>(const Part&) const = default;
};

struct Key {
  int at = 0;
  /// At most one of `part.id` and `symbol` is not empty.
  Part part;
  std::string symbol;
  int phase = 0;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  /// How the pose glides to the next key. Without a curve it holds, then jumps.
  std::optional<engine::Ease> ease = engine::Ease::Linear;
};

struct Layer {
  std::string name;
  std::vector<Key> keys;
};

/// A label or a sound.
struct Cue {
  std::string name;
  int at = 0;
};

struct Symbol {
  int frames = 1;
  std::vector<Layer> layers;
  std::vector<Cue> labels;
  std::vector<Cue> sounds;
};

struct Movie {
  int frameRate = 30;
  int leastPages = 1;
  std::map<std::string, Symbol> symbols;
  /// Each part that a key shows, and the first line to ask for it.
  std::map<Part, std::string> parts;
};

}  // namespace pack
