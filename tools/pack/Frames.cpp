/*
 * Builds SVG for one moment of a movie by mutual recursion: a symbol draws its layers in order,
 * and a layer draws the part or nested symbol of its current key. Age and opacity are handed down,
 * and each layer wraps its content in its own transform.
 */
#include "pack/Frames.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "pack/Drawings.h"

namespace pack {
namespace {

std::string drawSymbol(const Movie& movie, const Symbol& symbol, double age, double alpha);

std::string drawLayer(const Movie& movie, const Layer& layer, double frame, double age,
                      double parentAlpha) {
  // `next` is the first key after `frame`, so the first key of a layer must not lie later than
  // `frame`, or there would be no key before it.
  const auto next = std::ranges::upper_bound(layer.keys, frame, {}, &Key::at);
  const auto key = std::prev(next);
  // Holds the key's value when it has no ease or is the last. Between keys at 10 and 20, frame 15
  // gives a progress of 0.5, which the ease then bends.
  const auto blend = [&](double Key::*field) {
    if (next == layer.keys.end() || !key->ease) return (*key).*field;
    const double progress = (frame - key->at) / (next->at - key->at);
    return std::lerp((*key).*field, (*next).*field, engine::eased(*key->ease, progress));
  };
  if (!key->visible) return {};

  // The game fades each part by itself, not a symbol as one picture.
  const double alpha = parentAlpha * blend(&Key::alpha);
  std::string content;
  if (!key->symbol.empty()) {
    // Keys in a row with the same symbol are one appearance. With A at 0 and B at 10 and 20, frame
    // 25 shows B at age 15, not 5.
    auto entrance = key;
    while (entrance != layer.keys.begin() && std::prev(entrance)->symbol == key->symbol) --entrance;
    const Symbol& nested = movie.symbols.at(key->symbol);
    // A symbol that never leaves its layer runs on when its parent loops.
    const bool stays = std::ranges::all_of(
        layer.keys, [&](const Key& other) { return other.symbol == key->symbol; });
    const double shownFor = stays ? age : frame - entrance->at;
    content = drawSymbol(movie, nested, shownFor + entrance->phase, alpha);
  } else if (!key->part.id.empty()) {
    content = fmt::format(R"(<g opacity="{}">{}</g>)", alpha,
                          Drawings::use(key->part.id, key->part.color));
  }
  const double scaleX = blend(&Key::scaleX);
  const double scaleY = blend(&Key::scaleY);
  // A transform that flattens is invalid in SVG, and would be ignored.
  constexpr double kLeastArea = 1e-6;
  if (std::abs(scaleX * scaleY) < kLeastArea) return {};
  return fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({} {})">{}</g>)svg",
                     blend(&Key::x), blend(&Key::y), blend(&Key::rotation), scaleX, scaleY,
                     content);
}

std::string drawSymbol(const Movie& movie, const Symbol& symbol, double age, double alpha) {
  // Age 50 in a symbol of 24 frames is frame 2. The full age goes along as well, for nested
  // symbols that do not restart with the loop.
  const double frame = std::fmod(age, symbol.frames);
  std::string markup;
  for (const Layer& layer : symbol.layers) markup += drawLayer(movie, layer, frame, age, alpha);
  return markup;
}

}  // namespace

std::string drawFrame(const Movie& movie, const std::string& symbol, double frame) {
  return drawSymbol(movie, movie.symbols.at(symbol), frame, 1);
}

}  // namespace pack
