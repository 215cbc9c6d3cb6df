#pragma once
// A game's own kind of unlockable, as the board and park kinds are: it notes its hooks in the
// test's journal as "<asset>.<hook>".

#include "../../core/support/TestComponents.h"

#include "unlockables/Unlockable.h"

namespace Fernix::Testing {

class RecordingUnlockable : public Unlockables::Unlockable {
    FERNIX_REFLECTED(RecordingUnlockable)
public:
    void OnActivate() override { TheJournal().push_back(AssetName() + ".OnActivate"); }
    void OnUnlock() override { TheJournal().push_back(AssetName() + ".OnUnlock"); }

    static void Describe(Platform::TypeBuilder<RecordingUnlockable>& t) {
        t.Name("UnlockablesTest.RecordingUnlockable").Base<Unlockable>();
    }
};

} // namespace Fernix::Testing
