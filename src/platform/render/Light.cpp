/*
 * Tracks the enabled lights and the ambient colour, both held in the current context rather than
 * in globals. Enabling a light adds it to the active set, and disabling or destroying it takes it
 * out.
 */
#include "platform/render/Light.h"

#include "platform/render/ActiveSet.h"

namespace Fernix::Platform {

namespace {

struct Lighting {
    Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
};

Lighting& TheLighting() {
    return Context::Current().State<Lighting>();
}

} // namespace

void Describe(TypeBuilder<LightType>& t) {
    t.Name("LightType");
    t.Value("Spot", LightType::Spot)
        .Value("Directional", LightType::Directional)
        .Value("Point", LightType::Point);
}

void Light::Describe(TypeBuilder<Light>& t) {
    t.Name("Light").Base<Behaviour>();
    t.Field("type", &Light::m_type);
    t.Field("color", &Light::m_color);
    t.Field("intensity", &Light::m_intensity);
    t.Field("cullingMask", &Light::m_cullingMask);
}

// This is the live list, not a copy: enabling or disabling a light while walking it can invalidate
// iterators.
const std::vector<Light*>& Light::AllLights() {
    return ActiveSet<Light>::Items();
}

void Light::OnEnable() {
    ActiveSet<Light>::Add(this);
}
void Light::OnDisable() {
    ActiveSet<Light>::Remove(this);
}
// Harmless after OnDisable, since removing an absent light changes nothing.
void Light::OnDestroy() {
    ActiveSet<Light>::Remove(this);
}

Color RenderSettings::AmbientLight() {
    return TheLighting().ambient;
}
void RenderSettings::SetAmbientLight(Color color) {
    TheLighting().ambient = color;
}

} // namespace Fernix::Platform
