/*
 * Computes the soft dot and the fade that give particles their look. The pixel bytes are built
 * independently of any context, then copied into a texture that each context keeps for later
 * calls.
 */
#include "platform/render/ParticleLook.h"

#include "platform/context/Context.h"
#include "platform/objects/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Platform {

namespace {

constexpr int kChannels = 4;

struct SoftDiscState {
    Ref<Texture2D> picture;
};

Texture2D* MakeSoftDisc() {
    Texture2D* picture = Texture2D::Create(kSoftDiscSize, kSoftDiscSize, "Soft disc");
    const std::vector<std::uint8_t> pixels = SoftDiscPixels();
    for (int y = 0; y < kSoftDiscSize; ++y)
        for (int x = 0; x < kSoftDiscSize; ++x) {
            // Pixels lie row by row, four bytes each: x 1, y 2 starts at byte (2 * 64 + 1) * 4 =
            // 516.
            const std::uint8_t* p = &pixels[static_cast<std::size_t>(y * kSoftDiscSize + x) * kChannels];
            picture->SetPixel(x, y, {p[0], p[1], p[2], p[3]});
        }
    return picture;
}

} // namespace

std::vector<std::uint8_t> SoftDiscPixels() {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(kSoftDiscSize * kSoftDiscSize) * kChannels);
    for (int y = 0; y < kSoftDiscSize; ++y)
        for (int x = 0; x < kSoftDiscSize; ++x) {
            // Samples pixel centres on a -1 to 1 scale; columns 0 and 63 give -0.984 and 0.984, so
            // the dot is symmetric.
            const float dx = (x + 0.5f) / kSoftDiscSize * 2 - 1, dy = (y + 0.5f) / kSoftDiscSize * 2 - 1;
            // This is 1 up to 0.55 of the radius and falls to 0 at the rim, so the corners are
            // transparent.
            const float edge = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) / 0.45f, 0.0f, 1.0f);
            // Smoothstep eases both ends of the falloff; an edge of 0.25 gives about 0.156, or
            // alpha 40.
            const auto alpha = static_cast<std::uint8_t>(std::lround(255 * edge * edge * (3 - 2 * edge)));
            pixels.insert(pixels.end(), {255, 255, 255, alpha});
        }
    return pixels;
}

const Texture2D& SoftDisc() {
    Ref<Texture2D>& picture = Context::Current().State<SoftDiscState>().picture;
    if (!picture) picture = MakeSoftDisc();
    return *picture;
}

float FadeOf(const Particle& particle) {
    const float age = particle.Age01();
    // Opacity rises over the first tenth of life, stays full until 0.65, then falls: age 0.05 and
    // age 0.825 both give about 0.5.
    return std::min(1.0f, age / 0.1f) * std::clamp((1.0f - age) / 0.35f, 0.0f, 1.0f);
}

} // namespace Fernix::Platform
