#pragma once
// The authored level lists of the stage counter: a level, and a world of levels.

#include "platform/objects/Ref.h"
#include "platform/reflection/TypeOf.h"

#include <vector>

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::StageProgressionComponent {

struct LevelEntry {
    Platform::Ref<Unlockables::Unlockable> levelUnlockable;
    // Not read.
    bool repeatable = false;

    static void Describe(Platform::TypeBuilder<LevelEntry>& t);
};

struct WorldEntry {
    // One level per stage of the world.
    std::vector<LevelEntry> levelsInWorld;
    // Not read.
    bool repeatable = false;

    static void Describe(Platform::TypeBuilder<WorldEntry>& t);
};

} // namespace Fernix::StageProgressionComponent
