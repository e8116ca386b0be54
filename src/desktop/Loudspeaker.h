// Plays `Mp3Sound`s through SDL2_mixer. Without a sound device they pass in silence. It must
// outlast its voices.
#pragma once

#include <future>

#include "engine/host/AudioDevice.h"

namespace desktop {

class Loudspeaker final : public engine::AudioDevice {
 public:
  /// Opens the device on another thread: a sound server can take longer than the first picture.
  Loudspeaker();
  ~Loudspeaker() override;
  Loudspeaker(const Loudspeaker&) = delete;
  Loudspeaker& operator=(const Loudspeaker&) = delete;

  std::unique_ptr<engine::Voice> play(engine::SoundDataPtr sound, double volume,
                                      bool loop) override;

 private:
  std::shared_future<bool> _isOpen;
};

}  // namespace desktop
