// The percentage that the loading scenes show in their texts.
#pragma once

#include "engine/scene/PropertyBag.h"

namespace tumblewick {

constexpr const char* loadingStatusKey = "loadingStatus";

/// Writes it into the nearest bag, on the entity or above it.
inline void setLoadingStatus(const engine::Entity& from, double percent) {
  if (const auto bag = from.findUp<engine::PropertyBag>()) bag->set(loadingStatusKey, percent);
}

}  // namespace tumblewick
