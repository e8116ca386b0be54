/*
 * Keeps the road's choreography in constant tables, one for each tile type that has actions, and
 * finds a tile's table by the ordinal of its type. The list that joins them must therefore stay in
 * the order of TrackSpecialType, with an empty first entry for Regular. Within a table, targetY
 * never steps back.
 */
#include "tumblewick/ziruraDada/TrackEvents.h"

#include <array>

namespace tumblewick::ziruraDada {
namespace {

using enum TrackActionType;

constexpr TrackAction tell(double targetY, std::string_view message) {
  return {.actionType = RunCreatorAction, .targetY = targetY, .message = message};
}

// The road's pictures are painted under the paths that these give: change the two together.

constexpr auto leftTurn = std::to_array<TrackAction>({
    {HitEvent, -130},
    tell(140, "turnLeftSound"),
    {Rotate, 140, -50, 130},
    {MoveX, 240, -270, 180},
    {Rotate, 285, 25, 170},
    {MoveX, 390, 0, 273},
    {Rotate, 700, 0, 90},
    tell(800, "enableButtons"),
});

// The last rotation runs from 720 to 810, so it is over before the message at 830.
constexpr auto rightTurn = std::to_array<TrackAction>({
    {HitEvent, -130},
    tell(140, "turnRightSound"),
    {Rotate, 140, 50, 130},
    {MoveX, 240, 270, 180},
    {Rotate, 280, -25, 170},
    {MoveX, 390, 0, 273},
    {Rotate, 720, 0, 90},
    tell(830, "enableButtons"),
});

// The growth runs from 10 to 110 and the shrinking from 230 to 292, so the size is normal again
// before 300.
constexpr auto hole = std::to_array<TrackAction>({
    {HitEvent, -200},
    tell(-28, "jumpSound"),
    {ChangeSpeed, -28, 375, 300},
    {Scale, 10, 1.2, 100},
    {Scale, 230, 1, 62},
    tell(300, "enableButtons"),
});

constexpr auto narrowPath = std::to_array<TrackAction>({
    {HitEvent, -130},
    {ChangeSpeed, 130, 50, 50},
    {Freiner, 150, 0, 50},
    tell(410, "enableButtons"),
});

constexpr auto finishLine = std::to_array<TrackAction>({{HitEvent, 450}});

/// By `TrackSpecialType`.
constexpr std::array<std::span<const TrackAction>, namesOf(TrackSpecialType{}).size()> events{
    {{}, leftTurn, rightTurn, hole, narrowPath, finishLine}};

}  // namespace

// The span views a constant table, so it stays valid until the program ends.
std::span<const TrackAction> TrackEvents::getEvents(TrackSpecialType type) {
  return events.at(engine::ordinal(type));
}

}  // namespace tumblewick::ziruraDada
