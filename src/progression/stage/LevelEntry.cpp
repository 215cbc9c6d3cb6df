/*
 * Registers the level and world entries with the reflection system, field by field. The strings
 * are the names stored content uses, so renaming a C++ member must leave them as they are.
 */
#include "progression/stage/LevelEntry.h"

#include "unlockables/Unlockable.h"

namespace Fernix::StageProgressionComponent {

void LevelEntry::Describe(Platform::TypeBuilder<LevelEntry>& t) {
    t.Name("Fernix.StageProgressionComponent.LevelEntry");
    t.Field("levelUnlockable", &LevelEntry::levelUnlockable);
    t.Field("repeatable", &LevelEntry::repeatable);
}

void WorldEntry::Describe(Platform::TypeBuilder<WorldEntry>& t) {
    t.Name("Fernix.StageProgressionComponent.WorldEntry");
    t.Field("levelsInWorld", &WorldEntry::levelsInWorld);
    t.Field("repeatable", &WorldEntry::repeatable);
}

} // namespace Fernix::StageProgressionComponent
