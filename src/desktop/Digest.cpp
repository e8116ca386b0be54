/*
 * Hashes the bytes in one pass, then spells the 16 bytes of the result six bits at a time.
 */
#include "desktop/Digest.h"

#include <array>
#include <cstdint>

#include <md5.h>

namespace desktop {

std::string digestOf(std::string_view bytes) {
  MD5_CTX context;
  std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest{};
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  MD5Final(digest.data(), &context);

  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  constexpr int kBitsPerLetter = 6;
  std::string text;
  unsigned bits = 0;
  int pending = 0;
  for (const std::uint8_t byte : digest) {
    bits = bits << 8 | byte;
    for (pending += 8; pending >= kBitsPerLetter; pending -= kBitsPerLetter) {
      // The remainder by 64 drops the bits above these six, which are already written.
      text += kAlphabet[(bits >> (pending - kBitsPerLetter)) % kAlphabet.size()];
    }
  }
  // 21 letters take 126 of the 128 bits; the last two are shifted up by four to fill the 22nd.
  return text + kAlphabet[(bits << (kBitsPerLetter - pending)) % kAlphabet.size()];
}

}  // namespace desktop
