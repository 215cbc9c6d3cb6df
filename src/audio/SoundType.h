#pragma once
// Which mixer group a sound plays through.

namespace Fernix::Audio {

enum class SoundType { Music = 0, SFX = 1 };

} // namespace Fernix::Audio
