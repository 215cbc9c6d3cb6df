#pragma once
// The small effects the game-over widgets share: a scale punch on a part of a clone and a sound
// effect that is skipped when no clip is authored.

#include "platform/tween/Tween.h"

namespace Fernix::Platform {
class AudioClip;
class Component;
} // namespace Fernix::Platform

namespace Fernix::UI::Internal {

// Punches the part's scale by amount on every axis (10 swings, elasticity 1).
Platform::Tween PunchScale(Platform::Component& part, float amount, float duration);
// Plays the clip as a sound effect at the volume; nothing without a clip.
void PlaySoundEffect(Platform::AudioClip* clip, float volume = 1.0f);

} // namespace Fernix::UI::Internal
