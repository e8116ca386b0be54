// A sound that nobody hears. It still takes its time, because scripts wait for sounds to end.
#pragma once

#include "engine/core/Countdown.h"
#include "engine/host/AudioDevice.h"

namespace desktop {

class SilentVoice final : public engine::Voice {
 public:
  SilentVoice(const engine::SoundData& sound, bool loop)
      : _secondsLeft(sound.seconds()), _loop(loop) {}

  void setVolume(double /*volume*/) override {}
  void setPaused(bool /*paused*/) override {}
  bool advance(double dt) override {
    _secondsLeft -= dt;
    return !_loop && engine::isOver(_secondsLeft);
  }

 private:
  double _secondsLeft;
  bool _loop;
};

}  // namespace desktop
