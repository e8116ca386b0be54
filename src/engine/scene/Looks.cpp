/*
 * Turns descriptions of objects and tile grids into sprites. A look first becomes a recipe, which
 * finds its assets at once and returns a function that builds the sprite. An object without states
 * runs its recipe on the spot, while one with states hands a recipe for each to an ObjectSprite.
 * Placement, scale and tint are then set the same way for both. Tile grids go straight from
 * letters to image sprites.
 */
#include "engine/scene/Looks.h"

#include <algorithm>

#include "engine/assets/AssetManager.h"
#include "engine/core/Problem.h"
#include "engine/core/Text.h"
#include "engine/display/ImageSprite.h"
#include "engine/display/MovieSprite.h"
#include "engine/display/ObjectSprite.h"
#include "engine/display/PatternSprite.h"
#include "engine/display/ShapeSprite.h"
#include "engine/display/TextSprite.h"

namespace engine {
namespace {

/// Looks assets up for one line of a scene file.
struct Supplier {
  const AssetManager* assets;
  // A reference, so a Supplier must not outlive the description that it serves. The makers below
  // capture what it found, not the Supplier itself.
  const std::string& origin;

  template <typename Asset>
  Asset find(Asset (AssetManager::*lookUp)(std::string_view) const, const std::string& name) const {
    Asset found = assets != nullptr ? (assets->*lookUp)(name) : nullptr;
    if (!found) reportProblem(origin + ": no loaded pack holds " + inQuotes(name));
    return found;
  }

  // A missing library has been reported by `find` already, so only a symbol missing from a library
  // that was found is reported here.
  MovieSymbolPtr symbol(const Look& look) const {
    const auto library = find(&AssetManager::movies, look.movie);
    auto found = library ? library->symbol(look.symbol) : nullptr;
    if (library && !found) {
      reportProblem(origin + ": " + look.movie + " has no symbol " + inQuotes(look.symbol));
    }
    return found;
  }
};

SpritePtr makeFill(Color color, Shape shape, Size box) {
  auto sprite = std::make_shared<ShapeSprite>(box);
  if (shape == Shape::Circle) {
    // The shorter side limits the circle: a box of 80 by 40 gets a radius of 20 around (40, 20).
    sprite->fillCircle(color, Rect::of(box).center(), std::min(box.width, box.height) / 2);
  } else {
    sprite->fillRect(color, Rect::of(box));
  }
  return sprite;
}

/// A maker of sprites. It holds its assets, so a state can still be shown once its pack has gone.
std::function<SpritePtr()> recipe(const Look& look, Shape shape, Size box,
                                  const Supplier& supplier) {
  // The first kind that is set wins, in this order. A look with none of them becomes a bare sprite
  // that still has the box's size.
  if (!look.image.empty()) {
    const auto texture = supplier.find(&AssetManager::texture, look.image);
    return [texture, box] { return std::make_shared<ImageSprite>(texture, box); };
  }
  if (!look.pattern.empty()) {
    const auto texture = supplier.find(&AssetManager::texture, look.pattern);
    return [texture, box] { return std::make_shared<PatternSprite>(texture, box); };
  }
  if (!look.movie.empty()) {
    // The captures are evaluated while the recipe is made, so a missing symbol is reported once
    // and not each time the maker runs.
    return [symbol = supplier.symbol(look), play = look.play] {
      auto clip = std::make_shared<MovieSprite>(symbol);
      clip->looping = play != Play::Once;
      clip->paused = play == Play::Paused;
      return clip;
    };
  }
  if (!look.text.empty()) {
    return [font = supplier.find(&AssetManager::font, look.font), look, box] {
      return std::make_shared<TextSprite>(font, look.style, look.text, box, look.align);
    };
  }
  if (look.fill) return [color = *look.fill, shape, box] { return makeFill(color, shape, box); };
  return [box] { return std::make_shared<Sprite>(box); };
}

SpritePtr makeObjectSprite(const ObjectInfo& object, const AssetManager* assets) {
  const Size box{object.width, object.height};
  std::vector<ObjectSprite::State> states;
  for (const StateInfo& state : object.states) {
    // A state's picture keeps its own size: the box is only where the object is hit.
    const Size size = state.look.image.empty() ? box : Size{};
    states.push_back(
        {state.name, [make = recipe(state.look, object.shape, size, {assets, state.origin}),
                      position = state.position, scale = state.scale] {
           // These values place the picture within the object; `makeSprite` sets the object's own
           // position and scale on the whole.
           auto visual = make();
           visual->setPosition(position);
           visual->scaleX.set(scale.x);
           visual->scaleY.set(scale.y);
           return visual;
         }});
  }
  return std::make_shared<ObjectSprite>(box, std::move(states));
}

}  // namespace

SpritePtr makeSprite(const ObjectInfo& object, const AssetManager* assets) {
  auto sprite = object.states.empty()
                    ? recipe(object.look, object.shape, {object.width, object.height},
                             {assets, object.origin})()
                    : makeObjectSprite(object, assets);
  sprite->setPosition({object.x, object.y});
  sprite->setAnchor({object.anchorX, object.anchorY});
  sprite->rotation.set(object.rotation);
  sprite->scaleX.set(object.scaleX);
  sprite->scaleY.set(object.scaleY);
  sprite->alpha.set(object.alpha);
  sprite->visible = object.visible;
  sprite->tint = object.tint;
  return sprite;
}

void addTiles(Entity& parent, const LayerInfo& layer, const AssetManager* assets) {
  const TileGrid& grid = layer.tiles;
  std::map<char, TexturePtr> textures;
  // Textures are found once per letter, so a missing image gives one report however many cells use
  // it.
  for (const auto& [letter, image] : grid.images) {
    textures[letter] = Supplier{assets, layer.origin}.find(&AssetManager::texture, image);
  }

  Point corner;
  for (const std::string& row : grid.rows) {
    for (const char letter : row) {
      // A letter without an image, such as the dot, gets a null texture from the map. Its cell
      // stays empty, but the corner still moves on.
      if (const auto& texture = textures[letter]) {
        parent.emplaceChild<ImageSprite>(texture, grid.tileSize)->setPosition(corner);
      }
      corner.x += grid.tileSize.width;
    }
    // With tiles of 32 by 32, the third letter of the second row lands at (64, 32).
    corner = {0, corner.y + grid.tileSize.height};
  }
}

}  // namespace engine
