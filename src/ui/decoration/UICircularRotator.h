#pragma once
// A loading spinner: at every fixed step the image's fill grows (filling clockwise) or shrinks,
// turning round at full and empty, while the object turns about its z axis.

#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"

namespace Fernix::Platform {
class Image;
}

class UICircularRotator : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(UICircularRotator)
public:
    float rotationSpeed = 5.0f;
    float fillSpeed = 5.0f;
    Fernix::Platform::Ref<Fernix::Platform::Image> image;

    static void Describe(Fernix::Platform::TypeBuilder<UICircularRotator>& t);

protected:
    void Awake() override;
    void FixedUpdate() override;
};
