// The kind of device that the game lays itself out for.
#pragma once

namespace tumblewick {

/// Small children do best with big on-screen buttons, so every device counts as a touch device.
constexpr bool isMobile = true;

}  // namespace tumblewick
