#pragma once
// How a particle looks wherever it is drawn, in the scene or on a canvas: a round dot with a soft
// edge (unless its material brings a picture of its own) that comes in softly and fades out towards
// the end of its life.

#include <cstdint>
#include <vector>

namespace Fernix::Platform {

struct Particle;
class Texture2D;

constexpr int kSoftDiscSize = 64;

// The dot in white, kSoftDiscSize pixels square, RGBA8.
std::vector<std::uint8_t> SoftDiscPixels();
// The dot as a picture of the current context, made on first use.
const Texture2D& SoftDisc();
// The particle's opacity now, 0 to 1.
float FadeOf(const Particle& particle);

} // namespace Fernix::Platform
