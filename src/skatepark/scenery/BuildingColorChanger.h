#pragma once
// Tints a group of buildings with one colour picked at random from buildingColors when it starts,
// so a park looks a little different each visit. With no colours it leaves them as they are.

#include "platform/math/Color.h"
#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

#include <vector>

namespace Skatepark {

class BuildingColorChanger : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(BuildingColorChanger)
public:
    std::vector<Fernix::Platform::Color> buildingColors;
    std::vector<Fernix::Platform::Ref<Fernix::Platform::GameObject>> allObjectsEffected;

    void ChangeColors();

    static void Describe(Fernix::Platform::TypeBuilder<BuildingColorChanger>& t);

protected:
    void Start() override { ChangeColors(); }
};

} // namespace Skatepark
