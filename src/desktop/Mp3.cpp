/*
 * Decodes MP3 bytes held in memory with mpg123, which fetches them through two callbacks that
 * share a position in the decoder. A sound is measured once, when it is made, by a decoder that is
 * then dropped; playing needs another over the same bytes.
 */
#include "desktop/Mp3.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <mpg123.h>

namespace desktop {

Mp3Sound::Mp3Sound(std::string fileBytes)
    : _bytes(std::move(fileBytes)), _seconds(Mp3Decoder(_bytes).measureSeconds()) {}

void Mp3Decoder::Delete::operator()(mpg123_handle* handle) const {
  mpg123_delete(handle);
}

Mp3Decoder::Mp3Decoder(std::string_view fileBytes)
    : _bytes(fileBytes), _handle(mpg123_new(nullptr, nullptr)) {
  const auto read = [](void* source, void* buffer, std::size_t wanted) -> mpg123_ssize_t {
    auto& self = *static_cast<Mp3Decoder*>(source);
    // copy gives fewer bytes near the end and 0 at it, which mpg123 takes as the end of the file.
    // It would throw for a position past the end, which seek refuses to set.
    const std::size_t count = self._bytes.copy(static_cast<char*>(buffer), wanted, self._position);
    self._position += count;
    return static_cast<mpg123_ssize_t>(count);
  };
  const auto seek = [](void* source, off_t offset, int whence) -> off_t {
    auto& self = *static_cast<Mp3Decoder*>(source);
    if (whence == SEEK_CUR) offset += static_cast<off_t>(self._position);
    if (whence == SEEK_END) offset += std::ssize(self._bytes);
    if (offset < 0 || offset > std::ssize(self._bytes)) return -1;
    self._position = static_cast<std::size_t>(offset);
    return offset;
  };

  mpg123_handle* handle = _handle.get();
  constexpr long anyRate = 0;
  mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
  // With every format cleared and one allowed, mono files come out as stereo too, while the rate
  // stays the file's own.
  mpg123_format_none(handle);
  mpg123_format2(handle, anyRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
  mpg123_replace_reader_handle(handle, read, seek, nullptr);
  if (mpg123_open_handle(handle, this) != MPG123_OK ||
      mpg123_getformat(handle, &_rate, nullptr, nullptr) != MPG123_OK) {
    throw std::runtime_error("not a sound");
  }
}

double Mp3Decoder::measureSeconds() {
  // Scanning makes the length exact, not an estimate. 88200 samples at a rate of 44100 are 2
  // seconds.
  const off_t samples = mpg123_scan(_handle.get()) == MPG123_OK ? mpg123_length(_handle.get()) : 0;
  if (samples <= 0) throw std::runtime_error("not a whole sound");
  return static_cast<double>(samples) / static_cast<double>(_rate);
}

std::size_t Mp3Decoder::read(std::span<std::byte> samples) {
  std::size_t filled = 0;
  mpg123_read(_handle.get(), samples.data(), samples.size(), &filled);
  return filled;
}

void Mp3Decoder::rewind() {
  mpg123_seek(_handle.get(), 0, SEEK_SET);
}

}  // namespace desktop
