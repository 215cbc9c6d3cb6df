#pragma once
// The classic easing functions: Evaluate maps progress t in [0, 1] to eased progress, 0 at t = 0 and
// 1 at t = 1 (back and elastic overshoot in between). Content names them as in the enum ("OutQuad").

#include <cstdint>
#include <optional>
#include <string_view>

namespace Fernix::Platform {

// Linear is 1 so that authored numeric ease values keep their meaning.
// clang-format off
enum class Ease : std::uint8_t {
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float kDefaultEaseOvershoot = 1.70158f;

// overshootOrAmplitude: the overshoot of the back eases, the amplitude of the elastic ones (below 1
// counts as 1). period: the elastic period; 0 picks 0.3 (0.45 for InOutElastic).
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultEaseOvershoot, float period = 0.0f);

// "OutQuad" for Ease::OutQuad; "Unknown" for a value outside the enum.
std::string_view ToString(Ease ease);
// Case is ignored.
std::optional<Ease> TryParseEase(std::string_view name);
// Throws std::invalid_argument naming the unknown ease.
Ease ParseEase(std::string_view name);

} // namespace Fernix::Platform
