#pragma once
// The GLSL 3.30 sources of the renderer's programs.

namespace Fernix::Desktop::Shaders {

// Coloured, textured triangles: UI, text, trails, particles.
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;

// Meshes lit by directional lights and the ambient light, with emission on top.
extern const char* const kLitVertex;
extern const char* const kLitFragment;

// A vertical gradient behind everything, for cameras that clear to a sky. Colours are worked
// out at the corners: a software renderer pays per fragment.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

} // namespace Fernix::Desktop::Shaders
