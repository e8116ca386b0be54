// One playing of a sound. The mixer keeps it until it is complete, so dropping it does not stop
// the sound; disposing it does.
#pragma once

#include <memory>

#include "engine/core/AnimatedValue.h"
#include "engine/core/Disposable.h"
#include "engine/host/AudioDevice.h"

namespace engine {

class Playback final : public Disposable {
 public:
  /// Use `Mixer::play`. Without a voice it is complete from the start.
  Playback(std::unique_ptr<Voice> voice, double startVolume);

  /// From 0 to 1, before the master volume.
  AnimatedValue volume;
  Value<bool> paused;
  /// Becomes true once: when the sound has ended, or inside `dispose`.
  Value<bool> complete;

  void dispose() override;
  bool isDisposed() const override { return complete.get(); }

 private:
  friend class Mixer;

  /// What the device is asked for.
  static double loudness(double ownVolume, double masterVolume);

  bool isHeld() const { return paused.get() || _isHidden; }
  void update(double dt);
  void setMix(double masterVolume, bool isHidden);
  void steerVoice();

  std::unique_ptr<Voice> _voice;
  double _masterVolume = 1;
  bool _isHidden = false;
};
using PlaybackPtr = std::shared_ptr<Playback>;

}  // namespace engine
