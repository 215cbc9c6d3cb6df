#pragma once
// Makes the localization types known by name, so content and save records can name them. Hosts call
// it with the core's registration, before content loads.

namespace Fernix::Localization {

void RegisterLocalizationTypes();

} // namespace Fernix::Localization
