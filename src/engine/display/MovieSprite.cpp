/*
 * Converts elapsed time into frames, and the playhead's frame into a pose for each layer. An
 * update scales its seconds to frames and hands them to `advance`, which goes from cue to cue and
 * lets listeners step in at each, while `seek` jumps straight to a frame and aims `_nextCue` anew.
 * Both end in `moveTo`, which stores the frame and poses the layers that are not disposed. The
 * layers point into the timelines and keys of `_symbol`, so that pointer must stay held as long as
 * they exist.
 */
#include "engine/display/MovieSprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/System.h"
#include "engine/assets/AssetManager.h"
#include "engine/sound/Mixer.h"

namespace engine {
namespace {

/// However long a frame takes, a clip loops no more often than this in it.
constexpr double mostLapsAtOnce = 100;

/// Seconds seldom come back as exactly the frame that they stand for, and just short of a key is
/// the key before.
double snapped(double frame) {
  constexpr double roundingError = 1e-6;
  const double whole = std::round(frame);
  return std::abs(frame - whole) < roundingError ? whole : frame;
}

}  // namespace

MovieSprite::MovieSprite(MovieSymbolPtr symbol)
    : _symbol(symbol ? std::move(symbol) : std::make_shared<const MovieSymbol>()) {}

std::shared_ptr<MovieSprite> MovieSprite::firstIn(const EntityPtr& entity) {
  return entity ? entity->findDown<MovieSprite>() : nullptr;
}

EntityPtr MovieSprite::layer(std::string_view name) const {
  for (const Layer& own : _layers) {
    if (own.timeline->name == name && !own.entity->isDisposed()) return own.entity;
  }
  for (const Layer& own : _layers) {
    const auto nested = own.entity->get<MovieSprite>();
    if (auto found = nested ? nested->layer(name) : nullptr) return found;
  }
  return nullptr;
}

void MovieSprite::seek(double seconds) {
  // The snap matters here: at 100 frames per second, 0.29 seconds comes out just below 29 and
  // would show the key before.
  const double frame = snapped(std::clamp(seconds, 0.0, _symbol->duration()) * _symbol->frameRate);
  const auto& cues = _symbol->cues;
  // A cue exactly on the frame remains the next one. With cues on 0, 10 and 20, a seek to frame 10
  // gives index 1 and sets the flag; a seek to 12 gives index 2 and clears it.
  const auto next = std::ranges::lower_bound(cues, frame, {}, &MovieCue::frame);
  _nextCue = static_cast<std::size_t>(next - cues.begin());
  _wasPutOnCue = next != cues.end() && next->frame == frame;
  ++_seeks;
  moveTo(frame);
}

void MovieSprite::onAdded() {
  const auto home = entity();
  // Taken before the layers are added, so that just these children move to the front afterwards,
  // in their old order.
  const auto others = home->children();
  for (const MovieLayer& timeline : _symbol->layers) {
    _layers.push_back({.timeline = &timeline, .entity = Entity::create()});
    home->addChild(_layers.back().entity);
  }
  for (const auto& other : others) other->moveToFront();
  // The frame need not be 0: a seek before the clip is on an entity has no layers to pose and
  // merely records it.
  moveTo(_frame);
}

void MovieSprite::onRemoved() {
  for (const Layer& own : _layers) own.entity->dispose();
}

void MovieSprite::onUpdate(double dt) {
  Sprite::onUpdate(dt);
  const double frames = dt * speed * _symbol->frameRate;
  if (!paused && frames > 0) advance(std::min(frames, mostLapsAtOnce * _symbol->frames));
}

void MovieSprite::advance(double frames) {
  const auto& cues = _symbol->cues;
  const double end = _symbol->frames;
  // Example: a looping clip of 10 frames on frame 8 that advances by 5 aims at 13. It passes the
  // cues up to its end, wraps to a target of 3, emits `looped` on frame 0, passes the cues up to 3
  // and rests there.
  double target = snapped(_frame + frames);

  // The playhead halts at each cue and at the end, where listeners may take it over.
  for (const unsigned seeks = _seeks; !paused && _seeks == seeks && !isDisposed();) {
    if (_nextCue < cues.size() && cues[_nextCue].frame <= target) {
      // The index moves on before listeners run, so a clip paused on this cue does not meet it
      // again when it resumes, and a seek by a listener has the last word.
      passCue(cues[_nextCue++], !std::exchange(_wasPutOnCue, false));
    } else if (target >= end && looping) {
      target -= end;
      _nextCue = 0;
      moveTo(0);
      looped.emit();
    } else {
      return moveTo(std::min(target, end));
    }
  }
}

void MovieSprite::passCue(const MovieCue& cue, bool withLabels) {
  moveTo(cue.frame);
  // Without an asset manager above the clip, the sounds are skipped but the labels still pass.
  if (const auto assets = entity()->findUp<AssetManager>()) {
    for (const auto& name : cue.sounds) System::current().mixer().play(assets->sound(name));
  }
  if (!withLabels) return;
  for (const auto& label : cue.labels) labelPassed.emit(label);
}

void MovieSprite::moveTo(double frame) {
  _frame = frame;
  for (Layer& own : _layers) {
    if (!own.entity->isDisposed()) pose(own);
  }
}

void MovieSprite::pose(Layer& layer) {
  const auto& keys = layer.timeline->keys;
  // The first key after the frame; the one before it is in force. This relies on the first key
  // being on frame 0, or there would be nothing before `next`.
  const auto next = std::ranges::upper_bound(keys, _frame, {}, &MovieKey::frame);
  const MovieKey& key = *std::prev(next);
  if (layer.key != &key) showContent(layer, key);

  const bool glides = key.ease && next != keys.end();
  const MovieKey& goal = glides ? *next : key;
  // Under a linear ease, frame 4 between keys on 0 and 10 gives 0.4, so an x from 100 to 200
  // becomes 140.
  const double share =
      glides ? eased(*key.ease, (_frame - key.frame) / (goal.frame - key.frame)) : 0;
  const auto between = [share](auto from, auto to) { return from + (to - from) * share; };

  Sprite& sprite = *layer.sprite;
  sprite.setPosition(between(key.position, goal.position));
  sprite.scaleX.set(between(key.scale.x, goal.scale.x));
  sprite.scaleY.set(between(key.scale.y, goal.scale.y));
  sprite.rotation.set(between(key.rotation, goal.rotation));
  sprite.alpha.set(between(key.alpha, goal.alpha));
  sprite.visible = key.visible;
}

void MovieSprite::showContent(Layer& layer, const MovieKey& key) {
  const MovieKey* former = std::exchange(layer.key, &key);
  // Neighbouring keys with the same symbol keep the same nested clip, which runs on instead of
  // starting over.
  const bool needsSprite = former == nullptr || former->symbol != key.symbol;

  if (key.symbol == nullptr) {
    // One sprite serves for all pictures, so that a flip-book allocates nothing.
    if (needsSprite) layer.sprite = layer.entity->emplace<ImageSprite>();
    static_cast<ImageSprite&>(*layer.sprite).setPicture(key.picture ? *key.picture : Picture());
  } else if (needsSprite) {
    // The pointer shares ownership with `_symbol` but points at the nested symbol, so the nested
    // clip keeps the library alive too.
    auto nested = std::make_shared<MovieSprite>(MovieSymbolPtr(_symbol, key.symbol));
    if (key.phase > 0) nested->seek(std::fmod(key.phase, key.symbol->frames) / _symbol->frameRate);
    layer.entity->add(nested);
    layer.sprite = std::move(nested);
  }
}

}  // namespace engine
