#pragma once
// Shows the save file's notices (old progress unreadable, progress not saved) as dialogs with one
// confirm option, each once: those posted before the UI was ready at once, later ones as they come.

namespace Fernix::UI {

class UISaveNoticeDialogs {
public:
    // Called once the UI is ready.
    static void Start();
};

} // namespace Fernix::UI
