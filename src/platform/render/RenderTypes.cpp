/*
 * Calls TypeOf for the rendering types and drops the results, as only the registration matters.
 * Shared bases such as Renderer and Texture have no line here; the Describe of a derived type
 * names them.
 */
#include "platform/render/RenderTypes.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace Fernix::Platform {

void RegisterRenderTypes() {
    TypeOf<Mesh>();
    TypeOf<Material>();
    TypeOf<RenderTexture>();
    TypeOf<MeshFilter>();
    TypeOf<MeshRenderer>();
    TypeOf<Camera>();
    TypeOf<Light>();
    TypeOf<LineRenderer>();
    TypeOf<TrailRenderer>();
    TypeOf<ParticleSystem>();
    TypeOf<ParticleSystemRenderer>();
}

} // namespace Fernix::Platform
