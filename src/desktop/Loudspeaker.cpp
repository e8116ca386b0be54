#include "desktop/Loudspeaker.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "desktop/Mp3.h"
#include "desktop/SilentVoice.h"

namespace desktop {
namespace {

constexpr int samplesPerSecond = 44100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;
constexpr std::size_t bytesPerBuffer = samplesPerBuffer * stereo * sizeof(Sint16);
constexpr int channelCount = 48;
constexpr int forever = -1;
/// A device that has stopped asking for samples must not hold up a script for longer than this.
constexpr double graceSeconds = 1;

/// The mixer plays only whole decoded chunks. So each channel loops this silence, and an effect
/// on the channel replaces it with the sound as that is decoded.
Mix_Chunk* silence() {
  static std::array<Uint8, bytesPerBuffer> samples{};
  static Mix_Chunk chunk{.abuf = samples.data(), .alen = samples.size(), .volume = MIX_MAX_VOLUME};
  return &chunk;
}

struct FreeStream {
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

class ChannelVoice final : public engine::Voice {
 public:
  ChannelVoice(int channel, std::shared_ptr<const Mp3Sound> sound, double volume, bool loop)
      : _channel(channel),
        _sound(std::move(sound)),
        _loop(loop),
        _decoder(_sound->bytes()),
        _resampler(SDL_NewAudioStream(AUDIO_S16SYS, stereo, _decoder.samplesPerSecond(),
                                      AUDIO_S16SYS, stereo, samplesPerSecond)) {
    setVolume(volume);
    Mix_PlayChannel(_channel, silence(), forever);
    const auto effect = [](int /*channel*/, void* samples, int bytes, void* voice) {
      static_cast<ChannelVoice*>(voice)->fill(samples, bytes);
    };
    Mix_RegisterEffect(_channel, effect, nullptr, this);
  }

  /// Halting waits for the audio thread and takes the effect off.
  ~ChannelVoice() override { Mix_HaltChannel(_channel); }

  void setVolume(double volume) override {
    Mix_Volume(_channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
  }

  void setPaused(bool paused) override { (paused ? Mix_Pause : Mix_Resume)(_channel); }

  bool advance(double dt) override {
    _seconds += dt;
    return _hasEnded || (!_loop && _seconds > _sound->seconds() + graceSeconds);
  }

 private:
  /// Runs on the audio thread, which alone uses the decoder and the resampler.
  void fill(void* samples, int bytes) {
    while (!_isDrained && SDL_AudioStreamAvailable(_resampler.get()) < bytes) decodeMore();
    if (SDL_AudioStreamGet(_resampler.get(), samples, bytes) < bytes) _hasEnded = true;
  }

  void decodeMore() {
    std::array<std::byte, bytesPerBuffer> decoded;
    std::size_t count = _decoder.read(decoded);
    if (count == 0 && _loop) {
      _decoder.rewind();
      count = _decoder.read(decoded);
    }
    if (count == 0 ||
        SDL_AudioStreamPut(_resampler.get(), decoded.data(), static_cast<int>(count)) != 0) {
      SDL_AudioStreamFlush(_resampler.get());
      _isDrained = true;
    }
  }

  int _channel;
  std::shared_ptr<const Mp3Sound> _sound;
  bool _loop;
  double _seconds = 0;
  Mp3Decoder _decoder;
  std::unique_ptr<SDL_AudioStream, FreeStream> _resampler;
  bool _isDrained = false;
  std::atomic<bool> _hasEnded = false;
};

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  constexpr int noChangesAllowed = 0;
  if (Mix_OpenAudioDevice(samplesPerSecond, AUDIO_S16SYS, stereo, samplesPerBuffer, nullptr,
                          noChangesAllowed) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(channelCount);
  return true;
}

}  // namespace

Loudspeaker::Loudspeaker()
    : _isOpen(std::async(std::launch::async, [] {
        const bool isOpen = openDevice();
        SDL_TLSCleanup();  // SDL does this only for threads of its own.
        return isOpen;
      })) {}

Loudspeaker::~Loudspeaker() {
  if (!_isOpen.get()) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<engine::Voice> Loudspeaker::play(engine::SoundDataPtr sound, double volume,
                                                 bool loop) {
  constexpr int anyGroup = -1;
  const int channel = _isOpen.get() ? Mix_GroupAvailable(anyGroup) : -1;
  if (channel < 0) return std::make_unique<SilentVoice>(*sound, loop);
  return std::make_unique<ChannelVoice>(
      channel, std::static_pointer_cast<const Mp3Sound>(std::move(sound)), volume, loop);
}

}  // namespace desktop
