/*
 * Keeps the list of running playbacks and passes the master volume and the hidden flag on to them.
 * A playback enters the list in `play`, is advanced by `update`, and leaves at the end of the
 * update that finds it disposed.
 */
#include "engine/sound/Mixer.h"

#include <algorithm>
#include <utility>

namespace engine {

Mixer::~Mixer() {
  // A playback may be held for longer than the device lasts; its voice may not.
  for (const auto& playback : _playbacks.view()) playback->_voice.reset();
}

PlaybackPtr Mixer::play(SoundDataPtr sound, double volume, bool loop) {
  const double loudness = Playback::loudness(volume, _masterVolume);
  // The voice needs its loudness as it starts, before a playback exists to work it out: a volume
  // of 0.5 under a master of 0.5 starts at 0.25.
  auto voice = sound ? _device.play(std::move(sound), loudness, loop) : nullptr;
  auto playback = std::make_shared<Playback>(std::move(voice), volume);
  playback->setMix(_masterVolume, _isHidden);
  _playbacks.edit().push_back(playback);
  return playback;
}

void Mixer::setMasterVolume(double volume) {
  _masterVolume = volume;
  remix();
}

void Mixer::setHidden(bool hidden) {
  _isHidden = hidden;
  remix();
}

void Mixer::remix() {
  for (const auto& playback : _playbacks.view()) playback->setMix(_masterVolume, _isHidden);
}

std::size_t Mixer::playingCount() const {
  return static_cast<std::size_t>(
      std::ranges::count(_playbacks.view(), false, &Playback::isDisposed));
}

void Mixer::update(double dt) {
  // A snapshot is walked because a playback may complete here, and a listener to that may call
  // `play` and so change the list.
  for (const auto& playback : _playbacks.snapshot()) playback->update(dt);
  std::erase_if(_playbacks.edit(), [](const auto& playback) { return playback->isDisposed(); });
}

}  // namespace engine
