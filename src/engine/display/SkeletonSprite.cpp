/*
 * Builds one child sprite per bone when added, then turns each by its angle for the present share
 * of the cycle. `_limbs` and `_bones` run in parallel, so an index means the same bone in both.
 */
#include "engine/display/SkeletonSprite.h"

#include <cmath>

#include "engine/core/Countdown.h"

namespace engine {
namespace {

/// The angle at a share of the cycle; after the last one it swings back to the first.
double angleAt(const std::vector<double>& angles, double share) {
  if (angles.empty()) return 0;
  const double place = share * static_cast<double>(angles.size());
  // With 4 angles and a share of 0.875 the place is 3.5, halfway from the last angle back to the
  // first.
  const auto index = static_cast<std::size_t>(place);
  return std::lerp(angles[index % angles.size()], angles[(index + 1) % angles.size()],
                   place - std::floor(place));
}

}  // namespace

SkeletonSprite::SkeletonSprite(std::vector<Bone> bones, double cycleSeconds)
    : _bones(std::move(bones)), _cycleSeconds(cycleSeconds) {}

void SkeletonSprite::onAdded() {
  for (const Bone& bone : _bones) {
    // Parents must come earlier in the list; `at` throws for one that has no limb yet.
    const auto parent = bone.parent ? _limbs.at(*bone.parent)->entity() : entity();
    auto limb = parent->emplaceChild<ImageSprite>();
    limb->setPicture(bone.picture);
    limb->setPosition(bone.joint);
    own(limb->entity());
    _limbs.push_back(std::move(limb));
  }
  pose();
}

void SkeletonSprite::onUpdate(double dt) {
  Sprite::onUpdate(dt);
  if (timeScale <= 0 || _cycleSeconds <= 0) return;
  const double reached = _seconds + dt * timeScale;
  const bool hasCompleted = hasReached(reached, _cycleSeconds);
  _seconds = std::fmod(reached, _cycleSeconds);
  // A remainder that already counts as a full cycle becomes 0, or the next update would complete
  // the same cycle again.
  if (hasReached(_seconds, _cycleSeconds)) _seconds = 0;
  pose();
  // Emitted once per update, however many cycles went by.
  if (hasCompleted) completed.emit();
}

void SkeletonSprite::pose() {
  const double share = _cycleSeconds > 0 ? _seconds / _cycleSeconds : 0;
  for (std::size_t i = 0; i < _limbs.size(); ++i) {
    _limbs[i]->rotation.set(angleAt(_bones[i].angles, share));
  }
}

}  // namespace engine
