/*
 * Makes a text-and-image dialog content from the template in the UI settings. New stores the text
 * and sprite on a copy of that template and draws nothing. Instantiate then runs the base step,
 * which has to come first because the rest works on its clone, and writes the stored values into
 * that clone. A field changed after that reaches the screen only with another Instantiate.
 */
#include "ui/modal/UIModalTextContent.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/StyledText.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIIndexer.h"
#include "ui/widgets/UIManager.h"

#include <stdexcept>

using namespace Fernix;

void UIModalTextContent::Describe(Platform::TypeBuilder<UIModalTextContent>& t) {
    t.Name("UIModalTextContent").Base<UIModalContent>();
    t.Field("text", &UIModalTextContent::text).Field("sprite", &UIModalTextContent::sprite);
}

UIModalTextContent* UIModalTextContent::New(std::string text) {
    const UI::ApplicationUIData* defaults = UI::UIManager::Defaults();
    if (!defaults || !defaults->textModalContent) {
        Platform::Log::Error("UIModalTextContent: the UI settings name no text content (textModalContent)");
        return nullptr;
    }
    // The text goes into a copy, so the template in the settings stays unchanged for the next
    // dialog.
    UIModalTextContent* content = Asset::Copy(*defaults->textModalContent);
    content->text = std::move(text);
    return content;
}

UIModalTextContent* UIModalTextContent::New(std::string text, Platform::Sprite* image) {
    UIModalTextContent* content = New(std::move(text));
    if (content) content->sprite = image;
    return content;
}

UI::UIModalContent& UIModalTextContent::Instantiate(Platform::Transform* parentTransform) {
    UIModalContent::Instantiate(parentTransform);
    if (!instance) return *this;
    if (auto* label = instance->GetComponentInChildren<Platform::StyledText>(true)) label->SetText(text);
    auto* indexer = instance->GetComponent<UI::UIIndexer>();
    Platform::Image* image = indexer ? indexer->ForceIndex().Find<Platform::Image>("image") : nullptr;
    if (!image) return *this;
    // The frame around the image is switched, not the image itself, so a content without a sprite
    // leaves no empty border behind.
    if (Platform::Transform* frame = image->GetTransform().Parent())
        frame->GetGameObject()->SetActive(sprite != nullptr);
    if (sprite) {
        image->SetSprite(sprite.Get());
        image->SetPreserveAspect(true);
    }
    return *this;
}

UI::UIWidget& UIModalTextContent::Activate() {
    throw std::logic_error("The method or operation is not implemented.");
}
