// A movie clip: plays one symbol of a library. Its natural size is 0 by 0.
//
// Each layer of the symbol is a child entity, whose own sprite is the present key's content: a
// picture, or a nested clip that runs on its own clock. The layers exist, posed, as soon as the
// clip is on an entity. Others may give them children, or dispose them for good.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/MovieLibrary.h"
#include "engine/display/Sprite.h"

namespace engine {

class MovieSprite : public Sprite {
 public:
  /// Without a symbol it is an empty clip of one frame.
  explicit MovieSprite(MovieSymbolPtr symbol);

  /// The entity's own clip or, depth first, the first below it; null if there is none.
  static std::shared_ptr<MovieSprite> firstIn(const EntityPtr& entity);

  /// A factor on time. A clip plays forwards only.
  double speed = 1;
  bool paused = false;
  /// When false the clip stays at its end.
  bool looping = true;

  /// Emitted when the clip has reached its end and starts over.
  Signal<> looped;
  /// Emitted with the playhead on the label, so a listener that pauses the clip stops it there. A
  /// clip that stands on a label, stopped or put there, leaves it without passing it.
  Signal<std::string> labelPassed;

  /// Never null.
  const MovieSymbolPtr& symbol() const { return _symbol; }

  /// The position in seconds, from 0 to the symbol's duration.
  double playhead() const { return _frame / _symbol->frameRate; }
  /// Poses the layers at once. A position outside the clip is held within it.
  void seek(double seconds);

  /// The layer of that name, here or else in a nested clip; null if there is none.
  EntityPtr layer(std::string_view name) const;

 protected:
  void onAdded() override;
  void onUpdate(double dt) override;
  void onRemoved() override;

 private:
  struct Layer {
    const MovieLayer* timeline = nullptr;
    EntityPtr entity;
    SpritePtr sprite;
    const MovieKey* key = nullptr;  ///< The one whose content `sprite` shows.
  };

  void advance(double frames);
  void passCue(const MovieCue& cue, bool withLabels);
  void moveTo(double frame);
  void pose(Layer& layer);
  void showContent(Layer& layer, const MovieKey& key);

  MovieSymbolPtr _symbol;
  std::vector<Layer> _layers;
  double _frame = 0;
  std::size_t _nextCue = 0;
  bool _wasPutOnCue = false;  ///< By a seek: that cue's sounds are due, but not its labels.
  unsigned _seeks = 0;        ///< Lets `advance` notice that a listener has moved the playhead.
};

}  // namespace engine
