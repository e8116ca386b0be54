/*
 * Turns lists of group names into filter bits, and numbers a name when it is first asked for.
 */
#include "ez/FilterGroups.h"

#include <algorithm>
#include <bit>

namespace ez {

std::uint32_t FilterGroups::toBits(const std::vector<std::string>& names) {
  constexpr std::uint32_t noGroup = 1;
  if (names.empty()) return noGroup;

  std::uint32_t bits = 0;
  for (const std::string& name : names) {
    const auto position = std::ranges::find(groupNames, name) - groupNames.begin();
    if (position == std::ssize(groupNames)) groupNames.push_back(name);
    // The first name has position 0 and gives 2, and the 31st gives the top bit. The 32nd turns by
    // a full 32 and lands on bit 0, which it shares with the bodies without a group.
    bits |= std::rotl(noGroup, static_cast<int>(position) + 1);
  }
  return bits;
}

}  // namespace ez
