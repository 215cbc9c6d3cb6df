#pragma once
// The item inside the progress content's display. Until the unlockables pages offer their showcase
// set-up, this is the item's picture (the fallback picture when it has none), bobbing gently.

namespace Fernix::Platform {
class RectTransform;
class Sprite;
} // namespace Fernix::Platform

namespace Fernix::Unlockables {
class Unlockable;
}

namespace Fernix::ProgressiveUnlocking {

// Shows the item in the first image under display; the bob stops with display.
void BuildItemShowcase(Platform::RectTransform& display, const Unlockables::Unlockable& item,
                       Platform::Sprite* fallbackPicture);

} // namespace Fernix::ProgressiveUnlocking
