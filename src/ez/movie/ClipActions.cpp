/*
 * Looks up the input's first movie clip at each run and pauses it or moves its playhead. Nothing
 * is kept between runs, so a clip that has been replaced in the meantime is no concern.
 */
#include "ez/movie/ClipActions.h"

#include "engine/display/MovieSprite.h"
#include "engine/display/SkeletonSprite.h"

namespace ez {

using namespace engine;

void PauseMovie::describe(Class<PauseMovie>& type) {
  type.path("ez.movie.PauseMovie", "Pauses its input's first movie clip.").extends<Action>();
}

void PauseMovie::onRun(const EntityPtr& input) {
  if (const auto clip = MovieSprite::firstIn(input)) {
    clip->paused = true;
  } else if (const auto skeleton = input->findDown<SkeletonSprite>()) {
    // A skeleton is stopped through its speed, not a pause flag. The former `timeScale` is not
    // kept, so whatever sets it going again must supply one.
    skeleton->timeScale = 0;
  }
}

void SeekToLabel::describe(Class<SeekToLabel>& type) {
  type.path("ez.movie.SeekToLabel", "Puts its input's first movie clip on a label.")
      .extends<Action>();
  type.property("frameLabel", &SeekToLabel::frameLabel, "An unknown label changes nothing.");
}

void SeekToLabel::onRun(const EntityPtr& input) {
  const auto clip = MovieSprite::firstIn(input);
  if (frameLabel.empty() || !clip) return;
  const double seconds = clip->symbol()->labelPosition(frameLabel);
  // A negative position stands for an unknown label. Zero has to pass, as a label may lie at the
  // clip's very start.
  if (seconds >= 0) clip->seek(seconds);
}

void SeekToPosition::describe(Class<SeekToPosition>& type) {
  type.path("ez.movie.SeekToPosition", "Puts its input's first movie clip at a time.")
      .extends<Action>();
  type.property("position", &SeekToPosition::position, "Seconds from the clip's start.");
}

void SeekToPosition::onRun(const EntityPtr& input) {
  if (const auto clip = MovieSprite::firstIn(input)) clip->seek(position);
}

}  // namespace ez
