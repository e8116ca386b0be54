/*
 * Starts sounds and keeps track of them until they end. A call to play first makes room by
 * stopping what the new sound replaces, then starts the playback and enters it in its channel,
 * where its completion leads to leave. Stopping goes the same way, since it only disposes of the
 * playback and lets the completion do the rest. Because that happens at once, scripts can call
 * back into play in the middle of a stop, and the code guards its flags and lists against this.
 */
#include "tumblewick/SoundChannels.h"

#include <algorithm>

#include "engine/System.h"
#include "engine/sound/Mixer.h"

namespace tumblewick {
namespace {

void stop(const SoundInfoPtr& entry) {
  // The stop takes the entry out of its channel, so the playback is held until it is over.
  if (const auto playback = entry ? entry->playback : nullptr) playback->dispose();
}

// A sound asked for at 0.5 plays at 0.5, or at 0.5 * 0.2 = 0.1 while ducked.
double loudness(const SoundInfo& entry) {
  const double ducking = entry.isFaded ? SoundChannels::fadedVolume : 1;
  return entry.initVolume * ducking * SoundChannels::masterVolume;
}

void fade(SoundInfo& entry, bool isFadingOut) {
  // A sound already in the wanted state is left alone, so its fade does not start again.
  if (entry.isFaded == isFadingOut) return;
  entry.isFaded = isFadingOut;
  entry.playback->volume.animateTo(loudness(entry), SoundChannels::fadeSeconds,
                                   isFadingOut ? engine::Ease::QuadIn : engine::Ease::QuadOut);
}

}  // namespace

SoundInfoPtr SoundChannels::play(const std::string& name, engine::SoundDataPtr sound,
                                 SoundType type, double volume, bool loop) {
  if (_isBeingReplaced.at(engine::ordinal(type))) return nullptr;
  makeRoom(name, type, loop);

  // Built after makeRoom, since a stop there may have ended or started a voice-over. A sound that
  // begins under one starts ducked, with no fade.
  auto entry = std::make_shared<SoundInfo>(
      SoundInfo{.nom = name,
                .type = type,
                .initVolume = volume,
                .isFaded = _voChannel != nullptr && type != SoundType::VO});
  entry->playback =
      engine::System::current().mixer().play(std::move(sound), loudness(*entry), loop);
  enter(entry);
  return entry;
}

void SoundChannels::makeRoom(const std::string& name, SoundType type, bool loop) {
  if (type != SoundType::SFx) {
    bool& isBeingReplaced = _isBeingReplaced.at(engine::ordinal(type));
    // While the flag is up, play refuses this type. Otherwise a script woken by the stop could
    // fill the channel, and the entry that follows would overwrite it, leaving a sound that plays
    // in no channel.
    isBeingReplaced = true;
    stop(type == SoundType::Music ? _musicChannel : _voChannel);
    isBeingReplaced = false;
  } else if (loop) {
    // The loop runs over a copy because a stop erases the entry from the list.
    for (const auto& effect : std::vector(_sfxChannels)) {
      if (effect->nom == name) stop(effect);
    }
  }
}

void SoundChannels::enter(const SoundInfoPtr& entry) {
  switch (entry->type) {
    case SoundType::Music:
      _musicChannel = entry;
      break;
    case SoundType::SFx:
      _sfxChannels.push_back(entry);
      break;
    case SoundType::VO:
      _voChannel = entry;
      fadeMusicAndSFX(true);
      break;
  }

  // A playback that is already complete will not change again, so the listener would never hear of
  // it.
  if (entry->playback->complete.get()) return leave(entry);
  // The pointer is weak because the entry owns the playback: a strong one in its listener would
  // keep both alive.
  listen(entry->playback->complete.changed, [this, weak = std::weak_ptr(entry)] {
    if (const auto completed = weak.lock()) leave(completed);
  });
}

void SoundChannels::leave(const SoundInfoPtr& entry) {
  removeSfxChannel(entry);
  if (entry == _musicChannel) _musicChannel = nullptr;
  if (entry == _voChannel) {
    _voChannel = nullptr;
    fadeMusicAndSFX(false);
  }
  // This comes last, so that whatever waited finds the channel free and the volumes on their way
  // back.
  entry->done.succeed();
}

void SoundChannels::fadeMusicAndSFX(bool isFadingOut) {
  if (_musicChannel) fade(*_musicChannel, isFadingOut);
  for (const auto& effect : _sfxChannels) fade(*effect, isFadingOut);
}

void SoundChannels::stopVO() {
  stop(_voChannel);
}

void SoundChannels::stopSfx(const std::string& name) {
  const auto oldest = std::ranges::find(_sfxChannels, name, &SoundInfo::nom);
  if (oldest != _sfxChannels.end()) stop(*oldest);
}

void SoundChannels::stopAllSfx() {
  // An effect that a waiting script starts meanwhile is not in the copy, and plays on.
  for (const auto& effect : std::vector(_sfxChannels)) stop(effect);
}

}  // namespace tumblewick
