// Numbers the collision groups of one physics world, in the order in which their names turn up. It
// lies on the world's entity, where the first actor with a body puts it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ez {

class FilterGroups : public engine::Component {
 public:
  /// The name at position i owns bit i + 1; from the 32nd name on, the bits are used again.
  std::vector<std::string> groupNames;

  /// The bits of these groups. No names at all give bit 0, that of the bodies without a group.
  std::uint32_t toBits(const std::vector<std::string>& names);
};

}  // namespace ez
