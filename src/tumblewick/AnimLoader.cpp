/*
 * Holds a movie back to the pace of the active game's load. Each update copies the load's state,
 * writes the percentage and pauses or resumes the movie, while the load's promise leads to the
 * jump to the end and the message. Both paths set `_isLoaded`, and once it is true the updates
 * leave the movie alone.
 */
#include "tumblewick/AnimLoader.h"

#include "tumblewick/Controller.h"
#include "tumblewick/Helpers.h"
#include "tumblewick/LoadingStatus.h"

namespace tumblewick {
namespace {

/// The share of the movie's frames that the load's progress unlocks.
constexpr double displayBeforeComplete = 0.8;

}  // namespace

void AnimLoader::describe(engine::Class<AnimLoader>& type) {
  type.path("tumblewick.AnimLoader", "A movie that keeps pace with the load of a game.")
      .extends<ez::Actor>();
  type.message("onComplete", &AnimLoader::onComplete, "When the game's pack has loaded.");
}

void AnimLoader::onStart() {
  Actor::onStart();
  _movie = engine::MovieSprite::firstIn(entity());
  const auto game = Controller::instance->get_activeGame();
  after(game && game->promise ? *game->promise : engine::Promise::succeeded(),
        [this] { onCompleteEvt(); });
}

void AnimLoader::onUpdate(double dt) {
  Actor::onUpdate(dt);
  const auto game = Controller::instance->get_activeGame();
  if (_isLoaded || !game) return;

  _isLoaded = game->loaded;
  if (!_isLoaded) setLoadingStatus(*entity(), Helpers::round(game->progress * 100));
  if (const auto movie = _movie.lock()) {
    // With 200 frames and progress 0.5 the limit is 0.5 * 200 * 0.8 = 80, so the movie waits once
    // past frame 80.
    const double limit = game->progress * movie->symbol()->frameCount() * displayBeforeComplete;
    movie->paused = !_isLoaded && Helpers::currentFrame(*movie) > limit;
  }
}

void AnimLoader::onCompleteEvt() {
  _isLoaded = true;
  if (const auto movie = _movie.lock()) {
    movie->seek(movie->symbol()->duration());
    movie->paused = true;
  }
  emitMessage(onComplete);
}

}  // namespace tumblewick
