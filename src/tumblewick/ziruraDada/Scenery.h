// The six bands that scroll during a race: the road, the grass, and trees and houses on each side.
#pragma once

#include <memory>

#include "tumblewick/ziruraDada/RaceScriptManager.h"
#include "tumblewick/ziruraDada/ScrollManager.h"

namespace tumblewick::ziruraDada {

/// Puts each band on a child of the manager's entity, where it fills itself when it starts, and
/// gives the road's.
std::shared_ptr<ScrollManager> addScenery(const ZiruraDadaManager& manager, TileNames road);

}  // namespace tumblewick::ziruraDada
