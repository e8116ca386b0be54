/*
 * Ends the road with a tile whose overlay lies in a layer of its own, and keeps the two together
 * as the road scrolls.
 */
#include "tumblewick/ziruraDada/FinishLine.h"

#include "engine/core/Problem.h"
#include "engine/core/Text.h"

namespace tumblewick::ziruraDada {

void FinishLine::describe(engine::Class<FinishLine>& type) {
  type.path("tumblewick.ziruraDada.FinishLine", "The road's last tile, with its overlay.")
      .extends<Bg>();
  type.property("finishLineTopRef", &FinishLine::finishLineTopRef,
                "The overlay, which goes into the layer \"finishLineTop\".");
}

void FinishLine::onStart() {
  // Must precede Bg::onStart, which picks the track actions by this type.
  specialType = TrackSpecialType::FinishLine;
  Bg::onStart();
  createTopImage();
}

void FinishLine::createTopImage() {
  const auto layer = _sceneSp->layer(topLayerName);
  // Stops with an error that names the data's origin, rather than run without the overlay.
  if (!layer || !finishLineTopRef) {
    throw engine::DataError(info->origin +
                            ": a finish line needs \"finishLineTopRef\" and a layer " +
                            engine::inQuotes(topLayerName));
  }
  const auto overlay = _sceneSp->createObject(finishLineTopRef);
  _finishTop = overlay->get<engine::Sprite>();
  _finishTop->centerAnchor();
  _finishTop->setPosition(_sp->position());
  layer->addChild(overlay);
}

void FinishLine::onUpdate(double dt) {
  Bg::onUpdate(dt);
  // Runs after the tile has moved, so the overlay does not lag a frame behind. Only y is copied,
  // as scrolling leaves x alone.
  if (_finishTop) _finishTop->y.set(_sp->y.get());
}

}  // namespace tumblewick::ziruraDada
