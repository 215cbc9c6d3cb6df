#pragma once
// The content of the unlock showcase: a slowly turning background, the item displayed large by its
// page type (a bobbing picture, a spinning 3D model, a counted amount), its name in the dialog's
// "objectText", and the unlock sound. Destroying it raises DestroyEvent (an open unlockables page
// refreshes) and destroys what it made, the display's off-screen rig with it. A showcase is made
// whole for one unlock, so when its dialog destroys the content, the content also takes itself, the
// dialog copy and the dialog's options.

#include "platform/events/Event.h"
#include "platform/objects/Ref.h"
#include "ui/modal/UIModalContent.h"

namespace Fernix::Platform {
class GameObject;
class Image;
} // namespace Fernix::Platform

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::Unlockables::UI {

class UnlockableShowcaseContent : public Fernix::UI::UIModalContent {
    FERNIX_REFLECTED(UnlockableShowcaseContent)
public:
    static Platform::Event<>& DestroyEvent();

    Platform::Ref<Unlockable> unlockable;
    // The display made by Instantiate; it goes with the showcase.
    Platform::Ref<Platform::GameObject> localObject;

    static UnlockableShowcaseContent* New(Unlockable& shown);

    UnlockableShowcaseContent& Instantiate(Platform::Transform* parentTransform) override;
    void Destroy() override;

    // Bobs the image 4 units above and below where it stands, 2 s a period, for as long as it exists.
    static void AnimateRect(Platform::Image& image);

    static void Describe(Platform::TypeBuilder<UnlockableShowcaseContent>& t);

private:
    void SpinBackground();
    void ShowName();
    void DestroyShowcase();
};

} // namespace Fernix::Unlockables::UI
