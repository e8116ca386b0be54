// Starts sounds on the host's device and sees them to their end. The system owns it, and updates
// it before each frame's deferred calls.
#pragma once

#include <cstddef>

#include "engine/core/SnapshotList.h"
#include "engine/sound/Playback.h"

namespace engine {

class Mixer {
 public:
  explicit Mixer(AudioDevice& device) : _device(device) {}
  /// Silences what still plays, and tells no one.
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// Never null: a sound that is missing or cannot start gives a playback that is complete.
  PlaybackPtr play(SoundDataPtr sound, double volume = 1, bool loop = false);

  double masterVolume() const { return _masterVolume; }
  void setMasterVolume(double volume);

  /// While hidden every sound is paused, whatever its own flag says.
  void setHidden(bool hidden);

  /// How many playbacks are not complete, paused ones included.
  std::size_t playingCount() const;

  void update(double dt);

 private:
  void remix();

  AudioDevice& _device;
  SnapshotList<PlaybackPtr> _playbacks;
  double _masterVolume = 1;
  bool _isHidden = false;
};

}  // namespace engine
