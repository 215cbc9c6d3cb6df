/*
 * Checks which UI elements a screen point hits, who then hears the pointer events, and what the
 * draw list holds. Tests build boxes on the fixture's canvas and read raycast results as lists of
 * names, front first. For events, two small listener components write "object:event" lines into a
 * journal owned by the test, so one comparison covers both the receivers and their order. Fingers
 * arrive either straight through ProcessPointers or through the input feed and a frame.
 * Coordinates assume a 720x1280 screen at scale 1, except in the draw list test, which doubles
 * both.
 */
#include "UiFixture.h"

#include "platform/input/InputFeed.h"
#include "platform/scene/Layers.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UiDrawList.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::Journal;
using Fernix::Platform::Testing::UiFixture;

namespace {

// Write down the pointer events they hear: presses and hovering, and drags.
class PressListener : public UIBehaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
    FERNIX_REFLECTED(PressListener)
public:
    // Borrowed from the test. It must be set before the first pointer event, because Note
    // dereferences it without a check.
    Journal* journal = nullptr;
    void OnPointerEnter(PointerEventData&) override { Note(*this, journal, "enter"); }
    void OnPointerExit(PointerEventData&) override { Note(*this, journal, "exit"); }
    void OnPointerDown(PointerEventData&) override { Note(*this, journal, "down"); }
    void OnPointerUp(PointerEventData&) override { Note(*this, journal, "up"); }
    void OnPointerClick(PointerEventData&) override { Note(*this, journal, "click"); }
    static void Describe(TypeBuilder<PressListener>& t) { t.Name("Test.PressListener").Base<UIBehaviour>(); }

    // Static and public so that DragListener can write to the same journal in the same format, for
    // example "item:down". That lets one list show how press and drag events interleave.
    static void Note(const Component& on, Journal* journal, const char* what) {
        journal->push_back(on.GetGameObject()->Name() + ":" + what);
    }
};

// Has no press handlers on purpose: placed on a parent, it shows that a drag can go to a different
// object than the press below it.
class DragListener : public UIBehaviour,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    FERNIX_REFLECTED(DragListener)
public:
    Journal* journal = nullptr;
    void OnBeginDrag(PointerEventData&) override { PressListener::Note(*this, journal, "begin"); }
    void OnDrag(PointerEventData&) override { PressListener::Note(*this, journal, "drag"); }
    void OnEndDrag(PointerEventData&) override { PressListener::Note(*this, journal, "end"); }
    static void Describe(TypeBuilder<DragListener>& t) { t.Name("Test.DragListener").Base<UIBehaviour>(); }
};

class UiRaycastTest : public UiFixture {
protected:
    // The Image is what makes the rectangle hittable; a rectangle from Make alone never shows up
    // in the results. The offset counts from the parent's centre, as Make anchors there by
    // default.
    RectTransform& Box(const char* name, RectTransform* parent, Vector2 size, Vector2 anchored = {}) {
        RectTransform& rect = Make(name, parent, size, anchored);
        Add<Image>(rect);
        return rect;
    }

    // Keeps the order of RaycastAll, so comparing with a list checks the stacking as well as the
    // set of hits.
    std::vector<std::string> HitNames(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::RaycastAll(point))
            names.push_back(hit.gameObject->Name());
        return names;
    }

    // Half of 720x1280, the point where boxes without an offset are centred.
    static constexpr Vector2 kMiddle{360, 640};
};

using Names = std::vector<std::string>;

// A child is drawn over its parent, and a later sibling over the whole earlier branch, so
// "sibling" beats "front" although "front" is nested deeper.
TEST_F(UiRaycastTest, TopMostFirstByCanvasOrderThenDrawingOrder) {
    RectTransform& back = Box("back", nullptr, {300, 300});
    Box("front", &back, {100, 100});
    Box("sibling", nullptr, {50, 50});
    EXPECT_EQ(HitNames(kMiddle), (Names{"sibling", "front", "back"}));
    // 120 to the right of the centre is inside the half width of "back" (150) but outside those of
    // "front" (50) and "sibling" (25).
    EXPECT_EQ(HitNames({360 + 120, 640}), (Names{"back"}));
    EXPECT_EQ(HitNames({10, 10}), (Names{}));

    GameObject* overlay = GameObject::Create("Overlay", TypeOf<RectTransform>());
    // The popup sits on a second root canvas, so the sorting order of the canvases decides before
    // any order within them.
    overlay->AddComponent<Canvas>()->SetSortingOrder(5);
    RectTransform& popup = Make("popup", static_cast<RectTransform*>(&overlay->GetTransform()), {20, 20});
    Add<Image>(popup);
    EXPECT_EQ(HitNames(kMiddle).front(), "popup") << "a higher sorting order is on top";
    EXPECT_EQ(EventSystem::RaycastAll(kMiddle).front().sortingOrder, 5);
}

TEST_F(UiRaycastTest, HitsCarryTheirObjectsLayer) {
    Box("plain", nullptr, {300, 300});
    RectTransform& ui = Box("ui", nullptr, {100, 100});
    ui.GetGameObject()->SetLayer(Layers::NameToLayer("UI"));
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(kMiddle);
    ASSERT_EQ(hits.size(), 2u);
    // The narrower "ui" box was added last and comes first; its layer is the one set by name,
    // while "plain" keeps the default 0. Depth grows towards the viewer.
    EXPECT_EQ(hits[0].layer, 5);
    EXPECT_EQ(hits[1].layer, 0);
    EXPECT_GT(hits[0].depth, hits[1].depth);
}

TEST_F(UiRaycastTest, MasksClipHitsToTheirRectangle) {
    RectTransform& viewport = Box("viewport", nullptr, {200, 200});
    auto* mask = Add<Mask>(viewport);
    Box("inside", &viewport, {50, 50});
    // Centred at x 660, well beyond the viewport, which spans 260 to 460, but still on the 720
    // wide screen. The mask alone can keep it from being hit.
    Box("outside", &viewport, {50, 50}, {300, 0});
    EXPECT_EQ(HitNames(kMiddle), (Names{"inside", "viewport"}));
    EXPECT_EQ(HitNames({360 + 300, 640}), (Names{})) << "a child outside its mask is not hit";
    // Disabling the component is enough to lift the clipping; the object itself stays active.
    mask->SetEnabled(false);
    EXPECT_EQ(HitNames({360 + 300, 640}), (Names{"outside"}));

    // Made without an Image, so the clipper never appears among the hits itself. It spans x 260 to
    // 460 around y 240; a padding of 150 on the right leaves 260 to 310, so x 280 hits and x 440
    // does not.
    RectTransform& clipper = Make("clipper", nullptr, {200, 200}, {0, -400});
    Add<RectMask2D>(clipper)->SetPadding({0, 0, 150, 0});
    Box("clipped", &clipper, {200, 200});
    EXPECT_EQ(HitNames({360 - 80, 240}), (Names{"clipped"}));
    EXPECT_EQ(HitNames({360 + 80, 240}), (Names{})) << "the padding takes the right part away";
}

TEST_F(UiRaycastTest, CanvasGroupsAndTargetsDecideWhatCanBeHit) {
    RectTransform& panel = Box("panel", nullptr, {300, 300});
    RectTransform& button = Box("button", &panel, {100, 100});
    auto* group = Add<CanvasGroup>(panel);
    // Takes the panel and everything below it out of raycasts, although both images are still
    // targets.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitNames(kMiddle), (Names{}));
    auto* own = Add<CanvasGroup>(button);
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitNames(kMiddle), (Names{"button"})) << "a group that ignores its parents decides alone";
    group->SetBlocksRaycasts(true);
    // The button's group still lets hits through, but its image is no longer a target, so the
    // point falls to the panel behind it.
    button.GetGameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitNames(kMiddle), (Names{"panel"}));
    panel.GetGameObject()->SetActive(false);
    EXPECT_EQ(HitNames(kMiddle), (Names{}));
}

TEST_F(UiRaycastTest, PointerEventsReachTheNearestHandlerInOrder) {
    Journal journal;
    RectTransform& list = Box("list", nullptr, {300, 300});
    Add<DragListener>(list)->journal = &journal;
    RectTransform& item = Box("item", &list, {200, 200});
    Add<PressListener>(item)->journal = &journal;
    // The label has an image and is therefore the topmost hit. Its events climb to the nearest
    // ancestor with a fitting handler: presses stop at "item", drags go on to "list".
    Box("label", &item, {100, 100}); // no handlers: the item above takes its events
    // The two flags mean pressed and released in this frame; a finger that is merely held or moved
    // has both false.
    events->ProcessPointers({{0, kMiddle, true, false}});
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    events->ProcessPointers({{0, kMiddle, false, true}});
    // The exit comes with the release, because a lifted finger no longer hovers over anything.
    EXPECT_EQ(journal, (Journal{"item:enter", "item:down", "item:up", "item:click", "item:exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());

    journal.clear();
    events->ProcessPointers({{0, kMiddle, true, false}});
    events->ProcessPointers({{0, kMiddle + Vector2(5, 0), false, false}});
    EXPECT_EQ(journal.back(), "item:down") << "within the drag threshold nothing drags";
    // 40 to the right is past the drag threshold but still inside the item, which reaches 100 from
    // the centre. The missing click is thus due to the drag and not to leaving the item. "item:up"
    // directly after "list:begin" shows that the press ends as soon as the drag starts.
    events->ProcessPointers({{0, kMiddle + Vector2(40, 0), false, false}});
    events->ProcessPointers({{0, kMiddle + Vector2(40, 0), false, true}});
    EXPECT_EQ(journal, (Journal{"item:enter", "item:down", "list:begin", "item:up", "list:drag", "list:end",
                                "item:exit"}))
        << "the drag takes over from the press: no click";
}

TEST_F(UiRaycastTest, TheEventSystemReadsTouchesFromInput) {
    RectTransform& rect = Box("button", nullptr, {160, 60});
    auto* button = Add<Button>(rect);
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    // No direct call to ProcessPointers here: the event system picks the finger up during the
    // frame. Down and up get a frame each, and finger 3 shows that the id is carried through.
    InputFeed::PointerDown(3, kMiddle);
    Frames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject(3));
    InputFeed::PointerUp(3, kMiddle);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiRaycastTest, DrawListRunsBackToFrontWithClipRectsInScreenPixels) {
    Screen::SetSize(1440, 2560);
    // The scaler has to take in the new screen size before the list is built. Twice the fixture's
    // size gives scale 2.
    Canvas::ForceUpdateCanvases();
    RectTransform& viewport = Box("viewport", nullptr, {200, 200});
    // The viewport still clips its children but adds no command of its own, which leaves two
    // commands for three boxes.
    Add<Mask>(viewport)->SetShowMaskGraphic(false);
    Box("inside", &viewport, {50, 50});
    Box("later", nullptr, {10, 10});
    const std::vector<UiDrawCommand> commands = UiDrawList::Build();
    ASSERT_EQ(commands.size(), 2u) << "the mask hides its own graphic";
    EXPECT_EQ(commands[0].graphic->GetGameObject()->Name(), "inside");
    EXPECT_EQ(commands[1].graphic->GetGameObject()->Name(), "later");
    ASSERT_TRUE(commands[0].clipRect.has_value());
    // The 200 unit viewport becomes 400 pixels around the centre (720, 1280), so its rectangle
    // starts at (520, 1080). In the same way the 50 unit box becomes 100 pixels and its first
    // vertex lies at (670, 1230).
    EXPECT_EQ(*commands[0].clipRect, Rect(720 - 200, 1280 - 200, 400, 400));
    // "later" is outside the viewport's branch, so the mask must not reach it.
    EXPECT_FALSE(commands[1].clipRect.has_value());
    EXPECT_EQ(commands[0].mesh.vertices[0].position, Vector2(720 - 50, 1280 - 50))
        << "screen pixels at scale 2";
    EXPECT_EQ(commands[0].mesh.Area(), 100.0f * 100.0f);
}

} // namespace
