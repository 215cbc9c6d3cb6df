#pragma once
// Makes the audio component and settings known by name, so content can name them. Hosts call it with
// the core's registration, before content loads.

namespace Fernix::Audio {

void RegisterAudioComponentTypes();

} // namespace Fernix::Audio
