// The digest by which the packs record each file's bytes.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// The MD5 of `bytes` as 22 characters of URL-safe Base64.
std::string digestOf(std::string_view bytes);

}  // namespace desktop
