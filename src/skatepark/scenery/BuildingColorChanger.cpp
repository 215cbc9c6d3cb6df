/*
 * Draws one colour from the list and sets it as the main colour on the renderers of the listed
 * buildings.
 */
#include "skatepark/scenery/BuildingColorChanger.h"

#include "skatepark/scenery/SceneryRandom.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Skatepark {

using namespace Fernix::Platform;

void BuildingColorChanger::Describe(TypeBuilder<BuildingColorChanger>& t) {
    t.Name("BuildingColorChanger").Base<Behaviour>();
    t.Field("buildingColors", &BuildingColorChanger::buildingColors);
    t.Field("allObjectsEffected", &BuildingColorChanger::allObjectsEffected);
}

// Each renderer's own material copy takes the colour, so the shared material stays as authored.
void BuildingColorChanger::ChangeColors() {
    // Pick throws on an empty list, so this test has to come first.
    if (buildingColors.empty()) return;
    // Drawn once, ahead of the loop, so that the whole group shares one tint.
    const Color color = SceneryRandom::Pick(buildingColors);
    for (const Ref<GameObject>& building : allObjectsEffected) {
        if (!building) continue;
        // Looks at renderers on the building object itself, not on its children; a child to be
        // tinted needs its own entry in the list.
        for (Renderer* renderer : building->GetComponents<Renderer>())
            if (Material* material = renderer->GetMaterial()) material->SetColor(Material::kMainColor, color);
    }
}

} // namespace Skatepark
