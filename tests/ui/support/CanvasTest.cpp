/*
 * Sets up by hand what a running application would provide: the constructor prepares the context,
 * the content root and the screen size, then creates a scaled canvas. Make hangs rectangles under
 * that canvas, and Frames drives the player loop directly because there is no host.
 */
#include "CanvasTest.h"

#include "platform/content/Resources.h"
#include "platform/input/Screen.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace Fernix::Testing {

CanvasTest::CanvasTest() {
    PrepareUiContext(data.Path());
    Platform::Resources::SetRoot(FERNIX_CONTENT_DIR);
    Platform::Screen::SetSize(720, 1280);
    Platform::GameObject* root =
        Platform::GameObject::Create("Canvas", Platform::TypeOf<Platform::RectTransform>());
    canvas = root->AddComponent<Platform::Canvas>();
    root->AddComponent<Platform::CanvasScaler>();
    Platform::Canvas::ForceUpdateCanvases();
}

void CanvasTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Real time and frame time advance by the same step, so 80 rounds are one second on both.
        Platform::PlayerLoop::AdvanceRealtime(1.0f / 80.0f);
        Platform::PlayerLoop::RunFrame(1.0f / 80.0f);
    }
}

Platform::RectTransform& CanvasTest::Make(const std::string& name, Platform::RectTransform* parent,
                                          Platform::Vector2 size) {
    Platform::GameObject* object =
        Platform::GameObject::Create(name, Platform::TypeOf<Platform::RectTransform>());
    // The cast holds because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<Platform::RectTransform&>(object->GetTransform());
    rect.SetParent(parent ? parent : canvas->GetRectTransform(), false);
    rect.SetSizeDelta(size);
    return rect;
}

} // namespace Fernix::Testing
