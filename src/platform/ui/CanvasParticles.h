#pragma once
// The particles of the particle system on its object, drawn on the canvas: no camera sees a system
// on a canvas, whose sizes and speeds are in canvas units. Each particle is a soft dot of its size
// where it is in the rectangle's plane (its depth dropped), in its colour times the graphic's,
// fading as it does in the scene.

#include "platform/ui/Graphic.h"

namespace Fernix::Platform {

class CanvasParticles : public Graphic {
    FERNIX_REFLECTED(CanvasParticles)
public:
    void PopulateMesh(std::vector<UiMeshPart>& parts) const override;

    static void Describe(TypeBuilder<CanvasParticles>& t);
};

} // namespace Fernix::Platform
