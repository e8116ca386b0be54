// A skeletal animation: pictures on a tree of bones, each of which swings about its joint. One
// cycle repeats for ever.
#pragma once

#include <optional>
#include <vector>

#include "engine/display/ImageSprite.h"

namespace engine {

class SkeletonSprite : public Sprite {
 public:
  struct Bone {
    std::optional<std::size_t> parent;  ///< An earlier bone; none for one on the sprite itself.
    Point joint;                        ///< In its parent's coordinates.
    std::vector<double> angles;         ///< Degrees, evenly spread over the cycle.
    Picture picture;
  };

  explicit SkeletonSprite(std::vector<Bone> bones = {}, double cycleSeconds = 1);

  /// A factor on time: 0 freezes the animation.
  double timeScale = 1;

  /// Emitted at the end of each cycle.
  Signal<> completed;

  /// Seconds into the cycle.
  double playhead() const { return _seconds; }

 protected:
  void onAdded() override;
  void onUpdate(double dt) override;

 private:
  void pose();

  std::vector<Bone> _bones;
  std::vector<SpritePtr> _limbs;  ///< One for each bone.
  double _cycleSeconds;
  double _seconds = 0;
};

}  // namespace engine
