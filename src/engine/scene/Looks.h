// Makes the sprites that descriptions ask for. An asset that no loaded pack holds is reported, from
// the description's line, and shows nothing; so is every asset when `assets` is null.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/scene/SceneInfo.h"

namespace engine {

class AssetManager;

/// Placed, sized, anchored, turned, shown and tinted as the description says.
SpritePtr makeSprite(const ObjectInfo& object, const AssetManager* assets);

/// Adds a child with a picture for each cell of the layer's grid.
void addTiles(Entity& parent, const LayerInfo& layer, const AssetManager* assets);

}  // namespace engine
