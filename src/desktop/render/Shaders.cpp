/*
 * Holds the GLSL text of three vertex and fragment pairs: flat, lit and sky. Within a pair, the
 * vertex stage's outputs reach the fragment stage by name, so both sides must be renamed together.
 * The C++ code sets uniforms by name as well, and the lit pair's light count limit repeats
 * MeshDrawer::kMaxLights, so the two numbers have to change as one.
 */
#include "desktop/render/Shaders.h"

namespace Fernix::Desktop::Shaders {

// There is no model matrix: positions arrive already in the space uViewProjection starts from,
// world space for trails and canvas space for the UI.
const char* const kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The texel multiplies the vertex colour, so a white texture leaves that colour as it is.
const char* const kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// The light is worked out at the corners and blended across each triangle: the park's faces are
// flat or finely curved, and on a software renderer the light per pixel was most of the fill.
// Both sides are lit, so a face seen from behind takes the light of its reverse.
const char* const kLitVertex = R"(#version 330 core
const int kMaxLights = 4;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightTowards[kMaxLights];
uniform vec3 uLightColor[kMaxLights];
uniform int uUnlit;
out vec3 vLightFront;
out vec3 vLightBack;
out vec2 vUv;
out vec4 vColor;
vec3 LightOn(vec3 normal) {
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        float facing = dot(normal, uLightTowards[i]);
        // A soft wrap keeps faces turned away from the light from going flat.
        light += uLightColor[i] * (0.8 * max(facing, 0.0) + 0.2 * (facing * 0.5 + 0.5));
    }
    return light;
}
void main() {
    vec3 normal = normalize(mat3(uNormalMatrix) * aNormal);
    vLightFront = uUnlit != 0 ? vec3(1.0) : LightOn(normal);
    vLightBack = uUnlit != 0 ? vec3(1.0) : LightOn(-normal);
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Emission is added after the light, so it shows even where no light falls, and it leaves alpha
// alone. For tiling, a coordinate of 2.25 wraps to 0.25, while exactly 1.0 is kept and does not
// jump to 0.
const char* const kLitFragment = R"(#version 330 core
in vec3 vLightFront;
in vec3 vLightBack;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uTextured;
out vec4 fragColor;
void main() {
    vec4 albedo = uColor * vColor;
    // Without a texture nothing is sampled: the white stand-in would only cost the fill.
    if (uTextured != 0) {
        // Coordinates beyond the unit square repeat the texture (tiled facades); the gradients of
        // the unwrapped ones keep the mipmap level steady across the seams.
        bool tiled = any(lessThan(vUv, vec2(0.0))) || any(greaterThan(vUv, vec2(1.0)));
        vec2 uv = tiled ? fract(vUv) : vUv;
        albedo *= textureGrad(uTexture, uv, dFdx(vUv), dFdy(vUv));
    }
    vec3 light = gl_FrontFacing ? vLightFront : vLightBack;
    fragColor = vec4(albedo.rgb * light + uEmission, albedo.a);
}
)";

// Needs no vertex buffer: numbers 0 to 3 give the corners (-1,-1), (1,-1), (-1,1) and (1,1), which
// span the viewport. The mix factor is 0 at the bottom and 1 at the top. With z equal to w, the
// depth comes out at the far plane.
const char* const kSkyVertex = R"(#version 330 core
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec3 vColor;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 2 - 1), float((gl_VertexID >> 1) * 2 - 1));
    vColor = mix(uHorizon, uTop, corner.y * 0.5 + 0.5);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Alpha is fixed at 1, so the sky's pixels are opaque in a render texture too.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor, 1.0);
}
)";

} // namespace Fernix::Desktop::Shaders
