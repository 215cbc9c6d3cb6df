#pragma once
// Wiring advertising into an application: its types, and the gameplay types it builds on, become
// known by name, so content and save records can name them.

namespace Fernix::Ads {

void RegisterAdsTypes();

} // namespace Fernix::Ads
