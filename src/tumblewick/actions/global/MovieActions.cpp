/*
 * Tests and moves the playhead of the clip that `MovieSprite::firstIn` finds for the input. The
 * two conditions compare its current frame, which `Helpers` counts from 0, with a wanted one. The
 * two actions seek the clip, or let it play until a label is passed.
 */
#include "tumblewick/actions/global/MovieActions.h"

#include <array>

#include "engine/display/MovieSprite.h"
#include "tumblewick/Helpers.h"

namespace tumblewick {

namespace {

using engine::MovieSprite;

/// Added to a step, so that rounding cannot leave the clip just short of the frame it aims at.
constexpr double nudgeSeconds = 0.00001;

}  // namespace

void IfActualFrameAction::describe(engine::Class<IfActualFrameAction>& type) {
  type.path("tumblewick.actions.global.IfActualFrameAction",
            "Runs its sub-actions if the movie stands on one of its first or last frames.")
      .extends<engine::ActionGroup>();
  type.property("framePos", &IfActualFrameAction::framePos, "Which frame.");
}

std::optional<bool> IfActualFrameAction::test(const engine::EntityPtr& input) {
  const auto clip = MovieSprite::firstIn(input);
  // No answer is not the same as false: the sub-actions stay out even when `isTrue` turns the test
  // round.
  if (!clip) return {};
  const int count = clip->symbol()->frameCount();
  // In the order of `FramePosition`, whose ordinal is the index. A clip of 10 frames gives 0, 1, 8
  // and 9. With a single frame it is 0, 1, -1 and 0, so First and Last both match, and the other
  // two cannot.
  const std::array frames{0, 1, count - 2, count - 1};
  return Helpers::currentFrame(*clip) == frames.at(engine::ordinal(framePos));
}

void IfMovieOnAFrame::describe(engine::Class<IfMovieOnAFrame>& type) {
  type.path("tumblewick.actions.global.IfMovieOnAFrame",
            "Runs its sub-actions if the movie stands on a frame.")
      .extends<engine::ActionGroup>();
  type.property("frameNum", &IfMovieOnAFrame::frameNum, "The frame, counted from 1.");
}

std::optional<bool> IfMovieOnAFrame::test(const engine::EntityPtr& input) {
  const auto clip = MovieSprite::firstIn(input);
  // A frame beyond the end gives no answer rather than false, so a reversed test does not run for
  // it either.
  if (!clip || frameNum > clip->symbol()->frameCount()) return {};
  return Helpers::currentFrame(*clip) + 1 == frameNum;
}

void MoveByNbFrame::describe(engine::Class<MoveByNbFrame>& type) {
  type.path("tumblewick.actions.global.MoveByNbFrame", "Steps the movie, paused or not.")
      .extends<engine::Action>();
  type.property("nbFrame", &MoveByNbFrame::nbFrame, "How many frames; less than 0 steps back.");
}

void MoveByNbFrame::onRun(const engine::EntityPtr& input) {
  if (const auto clip = MovieSprite::firstIn(input)) {
    // Frames are turned into seconds: 3 frames at 24 a second move the playhead by 0.125, plus the
    // nudge. The result is not limited to the clip's length here.
    clip->seek(clip->playhead() + nbFrame / clip->symbol()->frameRate + nudgeSeconds);
  }
}

void StopMovieAtLabel::describe(engine::Class<StopMovieAtLabel>& type) {
  type.path("tumblewick.actions.global.StopMovieAtLabel",
            "Plays the movie on, and pauses it whenever it passes a label.")
      .extends<engine::Action>();
  type.property("label", &StopMovieAtLabel::label, "The label.");
  type.property("waitForComplete", &StopMovieAtLabel::waitForComplete,
                "Completes at the first stop, rather than at once.");
}

engine::Completion StopMovieAtLabel::onRunAsync(const engine::EntityPtr& input) {
  const auto clip = MovieSprite::firstIn(input);
  if (!clip) return {};
  // Comes before the look-up of the label, so a clip without that label still plays on.
  clip->paused = false;
  if (clip->symbol()->labelPosition(label) < 0) return {};

  engine::Promise stopped;
  // The signal reports the other labels too, hence the comparison. The listener refers to the clip
  // without owning it, since a shared pointer kept in the clip's own listener would hold the clip
  // alive.
  clip->listen(clip->labelPassed,
               [&movie = *clip, wanted = label, stopped](const std::string& passed) {
                 if (passed != wanted) return;
                 movie.paused = true;
                 stopped.succeed();
               });
  if (!waitForComplete) return {};
  return stopped;
}

}  // namespace tumblewick
