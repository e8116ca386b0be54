// Sounds stay in memory as the MP3 files that they are, a tenth of their decoded size, and are
// decoded while they play. The encoder's padding is left out, so a loop has no gap.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/host/AudioDevice.h"

struct mpg123_handle_struct;

namespace desktop {

class Mp3Sound : public engine::SoundData {
 public:
  /// Throws a `std::runtime_error` if the bytes are no sound.
  explicit Mp3Sound(std::string fileBytes);

  double seconds() const final { return _seconds; }
  std::string_view bytes() const { return _bytes; }

 private:
  std::string _bytes;
  double _seconds = 0;
};

/// Gives 16-bit stereo samples, at the file's own rate. The bytes must outlast it.
class Mp3Decoder {
 public:
  /// Throws a `std::runtime_error` if the bytes are no sound.
  explicit Mp3Decoder(std::string_view fileBytes);
  Mp3Decoder(const Mp3Decoder&) = delete;
  Mp3Decoder& operator=(const Mp3Decoder&) = delete;

  int samplesPerSecond() const { return static_cast<int>(_rate); }
  /// Walks the whole file.
  double measureSeconds();

  /// Gives how many bytes it filled: none at the end.
  std::size_t read(std::span<std::byte> samples);
  void rewind();

 private:
  struct Delete {
    void operator()(mpg123_handle_struct* handle) const;
  };

  std::string_view _bytes;
  std::size_t _position = 0;
  long _rate = 0;
  std::unique_ptr<mpg123_handle_struct, Delete> _handle;
};

}  // namespace desktop
