// Whole-file reading and writing. Every failure is a ContentError that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Makes the folders on the way. A reader, even in another process, never sees half of the file.
void writeAtomically(const fs::path& file, std::string_view bytes);

/// Leaves a file that is already right untouched, so that nothing is rebuilt on its account.
void writeIfChanged(const fs::path& file, std::string_view bytes);

/// The files anywhere below `folder`, sorted and relative to it. A missing folder has none.
std::vector<std::string> listFiles(const fs::path& folder);

}  // namespace pack
