#pragma once
// Wiring the economy into an application: its types become known by name, so content and save
// records can name them.

namespace Fernix::Currency {

void RegisterEconomyTypes();

} // namespace Fernix::Currency
