#pragma once
// Lights of the scene, and the scene-wide ambient light.

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Fernix::Platform {

// Numbered like the engine's.
enum class LightType { Spot = 0, Directional = 1, Point = 2 };
void Describe(TypeBuilder<LightType>& t);

// A light shines along its transform's +Z (directional and spot lights).
class Light final : public Behaviour {
    FERNIX_REFLECTED(Light)
public:
    LightType GetLightType() const { return m_type; }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Intensity() const { return m_intensity; }
    int CullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }

    // Enabled lights on active objects, in waking order.
    static const std::vector<Light*>& AllLights();

    static void Describe(TypeBuilder<Light>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    LightType m_type = LightType::Directional;
    Color m_color = Color::white;
    float m_intensity = 1.0f;
    int m_cullingMask = -1;
};

// Lighting settings of the context's scenes.
class RenderSettings {
public:
    static Color AmbientLight();
    static void SetAmbientLight(Color color);
};

} // namespace Fernix::Platform
