#pragma once
// Makes the UI framework's types, and the UI canvas types they build on, known by name, so content
// can name its widgets, transitions, texts and settings. Hosts call it with the other libraries'
// registrations, before content loads.

namespace Fernix::UI {

void RegisterUiFrameworkTypes();

} // namespace Fernix::UI
