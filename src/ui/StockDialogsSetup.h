#pragma once
// Makes the stock dialog parts known by name — the option kinds (ad, back, premium, revive), the
// settings and credits contents and the settings button — so content can name them. Hosts call it
// after the UI framework's registration, before content loads.

namespace Fernix::UI {

void RegisterStockDialogTypes();

} // namespace Fernix::UI
