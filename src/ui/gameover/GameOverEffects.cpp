/*
 * Builds the punch tween with fixed swing settings and starts sounds under the SFX type. A caller
 * may append the returned tween to a sequence, as the score widget does, or drop it, as the coin
 * widget does.
 */
#include "ui/gameover/GameOverEffects.h"

#include "audio/AudioClipExtensions.h"
#include "platform/scene/Component.h"
#include "platform/tween/TransformTweens.h"

namespace Fernix::UI::Internal {

namespace {
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
} // namespace

Platform::Tween PunchScale(Platform::Component& part, float amount, float duration) {
    return Platform::DOPunchScale(part.GetTransform(), Platform::Vector3::one * amount, duration,
                                  kPunchVibrato, kPunchElasticity);
}

void PlaySoundEffect(Platform::AudioClip* clip, float volume) {
    // The null check lets callers hand over the Get() of an unset clip reference directly.
    if (clip) Audio::AudioClipExtensions::Play(clip, Audio::SoundType::SFX).Volume(volume);
}

} // namespace Fernix::UI::Internal
