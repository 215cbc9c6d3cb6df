#pragma once
// A colour gradient over time 0..1: colour keys give RGB, alpha keys give A, each sampled on its own.
// Outside the keys the nearest end key holds. Blend interpolates linearly between the keys around t;
// Fixed takes the first key at or after t.

#include "platform/math/Color.h"

#include <cstddef>
#include <vector>

namespace Fernix::Platform {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// Numbered like the engine's.
enum class GradientMode { Blend = 0, Fixed = 1 };

struct Gradient {
    static constexpr std::size_t kMaxKeys = 8;

    // In time order (SetKeys sorts). Empty colour keys give white, empty alpha keys give 1.
    std::vector<GradientColorKey> colorKeys{{Color::white, 0.0f}, {Color::white, 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
    GradientMode mode = GradientMode::Blend;

    // Sorts both by time; more than kMaxKeys of either throws std::invalid_argument.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    Color Evaluate(float time) const;
};

} // namespace Fernix::Platform
