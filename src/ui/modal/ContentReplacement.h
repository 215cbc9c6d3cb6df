#pragma once
// Replacing the content of an open dialog: the old content hides and goes, 0.1 s later the new one
// shows, and the content area's height moves from its old height to what the new children need
// (over 0.7 s when the dialog animates content growth). The area's mask clips during the change
// and its content-size fitter rests until the end. A replacement asked for while one is under way
// starts when that one is done.

#include "core/events/Callback.h"

namespace Fernix::Platform {
class RectTransform;
}

namespace Fernix::UI {
class UIModalContent;
class UIModalWidget;
} // namespace Fernix::UI

namespace Fernix::UI::Internal {

void ReplaceContent(UIModalWidget& dialog, UIModalContent& content, Platform::RectTransform& area,
                    Callback<> onAddedCallback);

} // namespace Fernix::UI::Internal
