#pragma once
// A fresh engine with a 720x1280 screen, one overlay canvas scaled to it and an event system.

#include "../support/EngineFixture.h"

#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Fernix::Platform::Testing {

class UiFixture : public EngineFixture {
protected:
    UiFixture() {
        Screen::SetSize(720, 1280);
        GameObject* root = GameObject::Create("Canvas", TypeOf<RectTransform>());
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas::ForceUpdateCanvases();
    }

    RectTransform& CanvasRect() const { return *canvas->GetRectTransform(); }

    // A rectangle under `parent` (the canvas when none) with the given anchors, size and place.
    RectTransform& Make(const std::string& name, RectTransform* parent = nullptr, Vector2 size = {100, 100},
                        Vector2 anchored = {}, Vector2 anchorMin = {0.5f, 0.5f},
                        Vector2 anchorMax = {0.5f, 0.5f}) {
        GameObject* object = GameObject::Create(name, TypeOf<RectTransform>());
        auto& rect = static_cast<RectTransform&>(object->GetTransform());
        rect.SetParent(parent ? parent : &CanvasRect(), false);
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchored);
        return rect;
    }

    template <class T> T* Add(RectTransform& rect) { return rect.GetGameObject()->AddComponent<T>(); }

    // A press and release at a screen point, one frame each, as a finger would.
    void Tap(Vector2 point, int finger = 0) {
        events->ProcessPointers({{finger, point, true, false}});
        events->ProcessPointers({{finger, point, false, true}});
    }

    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

} // namespace Fernix::Platform::Testing
