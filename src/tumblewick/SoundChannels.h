// What is playing: one music, one voice-over and any number of effects. While a voice-over speaks,
// music and effects are ducked. The controller keeps the channels for the whole run, so a sound
// plays on into the next scene.
//
// An entry leaves its channel in one place only: when its playback completes, which a stop brings
// about at once. Whatever waited for the sound goes on right then, and may start another.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/sound/Playback.h"

namespace tumblewick {

enum class SoundType { Music, SFx, VO };
constexpr auto namesOf(SoundType) {
  return engine::names("Music", "SFx", "VO");
}

struct SoundInfo {
  std::string nom;  ///< The sound's asset name (French: name).
  SoundType type = SoundType::Music;
  engine::PlaybackPtr playback;
  double initVolume = 1;  ///< As asked for: before ducking and the master volume.
  bool isFaded = false;
  engine::Promise done;  ///< Succeeds when the sound has ended or is stopped.
};
using SoundInfoPtr = std::shared_ptr<SoundInfo>;

class SoundChannels : public engine::Component {
 public:
  static constexpr double masterVolume = 1;
  /// The share of its volume that a ducked sound keeps.
  static constexpr double fadedVolume = 0.2;
  static constexpr double fadeSeconds = 0.3;

  /// Each is null while its channel is quiet.
  const SoundInfoPtr& get_musicChannel() const { return _musicChannel; }
  const SoundInfoPtr& get_voChannel() const { return _voChannel; }
  /// Oldest first.
  const std::vector<SoundInfoPtr>& get_sfxChannels() const { return _sfxChannels; }

  /// A music or a voice-over stops the one before it; a looping effect stops its namesakes. If that
  /// stop lets a script ask for the same music or voice channel, the request gives null and plays
  /// nothing: the sound that interrupted has the word.
  SoundInfoPtr play(const std::string& name, engine::SoundDataPtr sound, SoundType type,
                    double volume, bool loop);

  /// Ducks or restores the music and the effects.
  void fadeMusicAndSFX(bool isFadingOut);

  void stopVO();
  /// Stops the oldest effect of that name.
  void stopSfx(const std::string& name);
  void stopAllSfx();

 private:
  void makeRoom(const std::string& name, SoundType type, bool loop);
  void enter(const SoundInfoPtr& entry);
  void leave(const SoundInfoPtr& entry);
  void removeSfxChannel(const SoundInfoPtr& entry) { std::erase(_sfxChannels, entry); }

  SoundInfoPtr _musicChannel;
  SoundInfoPtr _voChannel;
  std::vector<SoundInfoPtr> _sfxChannels;
  /// By type.
  std::array<bool, namesOf(SoundType{}).size()> _isBeingReplaced{};
};

}  // namespace tumblewick
