// What a host gives the engine to make sound with. Only the frame loop's thread calls it.
#pragma once

#include <memory>

namespace engine {

/// A decoded sound.
class SoundData {
 public:
  virtual ~SoundData() = default;
  virtual double seconds() const = 0;
};
using SoundDataPtr = std::shared_ptr<const SoundData>;

/// One sounding of a sound. It keeps its data alive, and falls silent when it is destroyed.
class Voice {
 public:
  virtual ~Voice() = default;
  /// From 0 to 1.
  virtual void setVolume(double volume) = 0;
  virtual void setPaused(bool paused) = 0;
  /// Called once a frame while it is not paused; gives whether the sound has played to its end. A
  /// host without a loudspeaker counts the seconds here.
  virtual bool advance(double dt) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Null when the sound cannot be started.
  virtual std::unique_ptr<Voice> play(SoundDataPtr sound, double volume, bool loop) = 0;
};

}  // namespace engine
