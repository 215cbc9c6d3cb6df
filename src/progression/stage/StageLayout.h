#pragma once
// How the settings' level lists map a stage to its level: the world size of the form in use, the
// number of stages, what makes the lists unusable, and the level at a place in a world.

#include <string>

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::StageProgressionComponent {

class ApplicationStageProgressionData;

namespace StageLayout {

int WorldSize(const ApplicationStageProgressionData& settings);
int WorldCount(const ApplicationStageProgressionData& settings);
// Stages of all worlds together (at most the largest int).
int MaxLevel(const ApplicationStageProgressionData& settings);
// Why the lists cannot give stage a level, or empty when they can.
std::string Fault(const ApplicationStageProgressionData& settings, int stage);
// The level at `relative` in `world` (the world's one level in the simple form); std::out_of_range
// when there is no such world.
Unlockables::Unlockable* LevelAt(const ApplicationStageProgressionData& settings, int world, int relative);

} // namespace StageLayout

} // namespace Fernix::StageProgressionComponent
