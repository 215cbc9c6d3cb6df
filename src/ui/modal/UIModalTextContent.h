#pragma once
// A dialog content showing a text and, optionally, an image. Its template carries a styled text and
// an indexer whose "image" entry is an image inside a frame object; the frame shows only when the
// content has a sprite.

#include "ui/modal/UIModalContent.h"

#include <string>

namespace Fernix::Platform {
class Sprite;
}

class UIModalTextContent : public Fernix::UI::UIModalContent {
    FERNIX_REFLECTED(UIModalTextContent)
public:
    std::string text;
    Fernix::Platform::Ref<Fernix::Platform::Sprite> sprite;

    // A copy of the UI settings' text content with the text (and image) set; none, with an error
    // logged, when the settings name no text content.
    static UIModalTextContent* New(std::string text);
    static UIModalTextContent* New(std::string text, Fernix::Platform::Sprite* image);

    UIModalContent& Instantiate(Fernix::Platform::Transform* parentTransform) override;
    using UIModalContent::Activate;
    // Raises std::logic_error.
    Fernix::UI::UIWidget& Activate() override;

    static void Describe(Fernix::Platform::TypeBuilder<UIModalTextContent>& t);
};
