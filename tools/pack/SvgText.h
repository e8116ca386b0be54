// Finds and replaces the names that hide in the text of SVG attributes and style sheets.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pack {

using Rename = std::function<std::string(const std::string&)>;

/// Renames the id of each url(#id).
std::string renameUrls(std::string_view text, const Rename& rename);

/// Renames the class of each .class in a style sheet's selectors.
std::string renameClasses(std::string_view css, const Rename& rename);

}  // namespace pack
