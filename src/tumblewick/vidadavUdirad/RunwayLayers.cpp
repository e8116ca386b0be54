/*
 * Rebuilds the scene's layers as plain sprites, nests the game layer and the button layer in the
 * background, and then arranges what they hold. The link has to come first, because the other
 * methods work on the sprites that it sets. Sorting also records the frontmost sprite, which
 * isFrontmost compares with.
 */
#include "tumblewick/vidadavUdirad/RunwayLayers.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/Text.h"
#include "engine/display/PatternSprite.h"
#include "tumblewick/vidadavUdirad/RunwayView.h"

namespace tumblewick::vidadavUdirad {
namespace {

using engine::Sprite;

constexpr const char* gameLayerTexture = "images/spacer";
constexpr std::string_view mirrorMark = "_flip";

/// Leaves the layer its objects, but nothing that it showed or was set to by itself.
engine::SpritePtr makePlain(const engine::EntityPtr& layer) {
  for (const auto& child : layer->children()) {
    if (!child->get<engine::Described>()) child->dispose();
  }
  return layer->emplace<Sprite>();
}

double depthOf(const engine::Entity& object) {
  const auto sprite = object.get<Sprite>();
  return sprite ? sprite->y.get() : 0;
}

}  // namespace

void RunwayLayers::link(const GameManager& manager, const engine::ObjectInfo& gameArea) {
  const auto assets = manager.entity()->findUp<engine::AssetManager>();
  const auto texture = assets ? assets->texture(gameLayerTexture) : nullptr;
  // Checked before makePlain runs, so a missing picture leaves the layers unchanged.
  if (!texture) manager.throwLacking("the picture " + engine::inQuotes(gameLayerTexture));

  foreground = makePlain(manager.requireLayer("foreground"));
  foreground->pointerEnabled = false;
  movingUI = makePlain(manager.requireLayer(btnLayerName));
  background = makePlain(manager.requireLayer("bg"));

  gameLayer = background->entity()->emplaceChild<engine::PatternSprite>(
      texture, engine::Size{gameArea.width, gameArea.height});
  // The area's x and y are its middle, while the layer is placed by its corner: a middle of 2560
  // and a width of 5120 put the left edge at 0.
  gameLayer->setPosition({gameArea.x - gameArea.width / 2, gameArea.y - gameArea.height / 2});
  // Added after the game layer, so that the button is drawn over it.
  background->entity()->addChild(movingUI->entity());
  movingUI->setPosition(gameLayer->position());
}

void RunwayLayers::positionForegroundElements(double foregroundSpeed, double screenWidth) const {
  const double fgWidth = RunwayView::bgWidth * foregroundSpeed;
  for (const auto& child : foreground->entity()->children()) {
    const auto sprite = child->get<Sprite>();
    if (!sprite) continue;
    // With a speed of 1.5 and a screen of 1024, the foreground is 7680 wide and positions grow 7.5
    // times. A sprite at 512 with an anchor x of 40 lands at 3840 - 60 = 3780.
    sprite->x.set(sprite->x.get() * fgWidth / screenWidth -
                  sprite->anchorX.get() * foregroundSpeed);
  }
}

void RunwayLayers::flipBgs() const {
  for (const auto& child : background->entity()->children()) {
    const auto object = child->get<engine::SceneObject>();
    if (!object || object->info->name.find(mirrorMark) == std::string::npos) continue;
    const auto sprite = child->get<Sprite>();
    sprite->scaleX.set(-1);
    sprite->scaleY.set(1);
  }
}

void RunwayLayers::sortByDepth(const engine::EntityPtr& ground) {
  const auto layer = gameLayer->entity();
  layer->sortChildren([](const auto& a, const auto& b) { return depthOf(a) - depthOf(b); });
  // This has to follow the sort, which would place the ground by its own y.
  ground->moveToBack();
  const auto sorted = layer->children();
  if (!sorted.empty()) _frontmost = (*sorted.rbegin())->get<Sprite>();
}

}  // namespace tumblewick::vidadavUdirad
