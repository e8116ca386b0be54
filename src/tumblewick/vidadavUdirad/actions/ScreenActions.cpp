/*
 * Fills movie layers with pictures of materials. One action lays the selected list out over
 * consecutive layers and marks entries, the other shows the active material in a single named
 * layer. Both fetch the state afresh whenever they run, and leave the movie as it is when
 * bulldozer() gives nothing.
 */
#include "tumblewick/vidadavUdirad/actions/ScreenActions.h"

#include <algorithm>

#include "tumblewick/Helpers.h"
#include "tumblewick/vidadavUdirad/actions/Lookups.h"

namespace tumblewick::vidadavUdirad::actions {

using engine::EntityPtr;
using engine::MovieSprite;

void SetPipsyModalMateriaux::describe(engine::Class<SetPipsyModalMateriaux>& type) {
  type.path(pathOf("SetPipsyModalMateriaux"), "Shows the list of materials in its input's movie.")
      .extends<Action>();
  type.property("checkedImg", &SetPipsyModalMateriaux::checkedImg,
                "The template of the mark for what is dropped or being carried.");
}

void SetPipsyModalMateriaux::onRun(const EntityPtr& input) {
  const auto clip = MovieSprite::firstIn(input);
  const auto mosko = bulldozer();
  const auto level = VidadavUdiradManager::difficulty;
  if (!clip || !mosko || !level) return;
  const auto firstSlot = clip->layer(std::string(engine::nameOf(*level)) + "Items");
  if (!firstSlot) return;

  const auto list = builtGame()->get_selectedMateriaux();
  auto entry = list.begin();
  const auto layers = firstSlot->parent()->children();
  // Layers and entries advance together from firstSlot on, and the layers before it stay
  // untouched. A layer without a clip is removed without using up an entry. With 3 entries, the
  // first 3 layers that hold a clip get a picture and the rest go.
  for (auto layer = std::ranges::find(layers, firstSlot); layer != layers.end(); ++layer) {
    const auto pictures = (*layer)->get<MovieSprite>();
    if (!pictures || entry == list.end()) {
      (*layer)->dispose();
      continue;
    }
    Helpers::pauseOnLabel(pictures, Materiau::labelOf(entry->type));
    if (entry->done || entry->type == mosko->get_activeMateriau()) addCheckMark(*layer);
    ++entry;
  }
}

// The scene is sought upwards from the script's entity, not from the slot. Without a scene or a
// template the slot keeps its picture and just gets no mark.
void SetPipsyModalMateriaux::addCheckMark(const EntityPtr& slot) const {
  const auto scene = scriptEntity()->findUp<engine::SceneSprite>();
  if (!scene || !checkedImg) return;
  const auto mark = scene->createObject(checkedImg);
  const auto sprite = mark->get<engine::Sprite>();
  // Centred first, so that the position applies to the middle of the mark.
  sprite->centerAnchor();
  sprite->setPosition({});
  slot->addChild(mark);
}

void SetFeedbackMateriau::describe(engine::Class<SetFeedbackMateriau>& type) {
  type.path(pathOf("SetFeedbackMateriau"), "Shows the carried material in its input's movie.")
      .extends<Action>();
}

void SetFeedbackMateriau::onRun(const EntityPtr& input) {
  if (const auto mosko = bulldozer()) {
    Materiau::showInLayer(MovieSprite::firstIn(input), layerName, mosko->get_activeMateriau());
  }
}

}  // namespace tumblewick::vidadavUdirad::actions
