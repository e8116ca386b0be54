/*
 * Joins one voice to its own volume and pause flag and to the mix that the mixer hands down. A
 * change to either side ends in `steerVoice`, which sends the voice its loudness and its pause
 * state together.
 */
#include "engine/sound/Playback.h"

#include <algorithm>
#include <utility>

namespace engine {

Playback::Playback(std::unique_ptr<Voice> voice, double startVolume)
    : volume(startVolume), complete(voice == nullptr), _voice(std::move(voice)) {
  // These signals are members, so their listeners cannot outlive this.
  volume.changed().connect([this](double, double) { steerVoice(); });
  paused.changed.connect([this](bool, bool) { steerVoice(); });
}

void Playback::dispose() {
  // The voice goes first, so that a listener to `complete` finds it released and a later change of
  // volume stops at the null check in `steerVoice`.
  _voice.reset();
  complete.set(true);
}

void Playback::update(double dt) {
  // The volume goes on animating while the sound is held; only the voice stands still.
  volume.update(dt);
  if (_voice && !isHeld() && _voice->advance(dt)) dispose();
}

void Playback::setMix(double masterVolume, bool isHidden) {
  _masterVolume = masterVolume;
  _isHidden = isHidden;
  steerVoice();
}

double Playback::loudness(double ownVolume, double masterVolume) {
  // The product is clamped, not the factors: 1.5 under a master of 0.5 gives 0.75, and 3 under 0.5
  // is cut to 1.
  return std::clamp(ownVolume * masterVolume, 0.0, 1.0);
}

void Playback::steerVoice() {
  if (!_voice) return;
  _voice->setVolume(loudness(volume.get(), _masterVolume));
  _voice->setPaused(isHeld());
}

}  // namespace engine
