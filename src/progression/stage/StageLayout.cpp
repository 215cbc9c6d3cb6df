/*
 * Turns the two authored list forms into one arithmetic of worlds and places, which
 * StageProgressionComponent uses to find a level. Fault comes first: only when it returns an empty
 * text may a caller divide a stage by WorldSize and pass the quotient and remainder to LevelAt. In
 * the simple form with levelRepeat 3 and four levels, there are 12 stages, and stage 7 is world 2,
 * place 1. The functions keep no state and read the settings afresh on each call.
 */
#include "progression/stage/StageLayout.h"

#include "progression/stage/ApplicationStageProgressionData.h"
#include "unlockables/Unlockable.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Fernix::StageProgressionComponent::StageLayout {

namespace {

std::string ShortWorld(const ApplicationStageProgressionData& settings) {
    const int size = WorldSize(settings);
    for (std::size_t world = 0; world < settings.worldEntries.size(); ++world) {
        const std::size_t levels = settings.worldEntries[world].levelsInWorld.size();
        // A longer list passes: a place is a remainder of the world size, so the extra levels are
        // not reached.
        if (levels < static_cast<std::size_t>(size))
            return "World " + std::to_string(world) + " of the stage progression lists " +
                   std::to_string(levels) + " levels, fewer than the world size " + std::to_string(size);
    }
    return {};
}

} // namespace

int WorldSize(const ApplicationStageProgressionData& settings) {
    return settings.multipleLevelsPerWorld ? settings.levelsPerWorld : settings.levelRepeat;
}

int WorldCount(const ApplicationStageProgressionData& settings) {
    const std::size_t count =
        settings.multipleLevelsPerWorld ? settings.worldEntries.size() : settings.regularLevelEntries.size();
    // Limits the count before narrowing, so a huge list cannot turn into a negative int.
    return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

int MaxLevel(const ApplicationStageProgressionData& settings) {
    // Multiplies in 64 bits because the product of two ints can exceed an int; a negative world
    // size ends as 0 stages.
    const std::int64_t stages = std::int64_t{WorldSize(settings)} * WorldCount(settings);
    return static_cast<int>(std::clamp<std::int64_t>(stages, 0, std::numeric_limits<int>::max()));
}

std::string Fault(const ApplicationStageProgressionData& settings, int stage) {
    // Checked before ShortWorld, which casts the size to unsigned: a size of -1 would become huge
    // and make every world look short.
    if (WorldSize(settings) <= 0)
        return "The stage progression's world size is " + std::to_string(WorldSize(settings)) +
               "; it must be at least 1";
    // With no worlds MaxLevel is 0, and the last stage, MaxLevel - 1, would be -1.
    if (WorldCount(settings) == 0) return "The stage progression lists no levels";
    if (settings.multipleLevelsPerWorld) {
        std::string shortWorld = ShortWorld(settings);
        if (!shortWorld.empty()) return shortWorld;
    }
    if (stage < 0) return "The saved stage " + std::to_string(stage) + " is negative";
    return {};
}

Unlockables::Unlockable* LevelAt(const ApplicationStageProgressionData& settings, int world, int relative) {
    if (world < 0 || world >= WorldCount(settings))
        throw std::out_of_range("There is no world " + std::to_string(world) +
                                "; the stage progression has " + std::to_string(WorldCount(settings)));
    const auto index = static_cast<std::size_t>(world);
    // The simple form ignores relative, since each world is a single level.
    if (!settings.multipleLevelsPerWorld) return settings.regularLevelEntries[index].levelUnlockable.Get();
    // The world index was checked above; at() throws std::out_of_range itself for a place the
    // world does not list.
    return settings.worldEntries[index]
        .levelsInWorld.at(static_cast<std::size_t>(relative))
        .levelUnlockable.Get();
}

} // namespace Fernix::StageProgressionComponent::StageLayout
