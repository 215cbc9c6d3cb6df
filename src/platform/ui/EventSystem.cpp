/*
 * Follows each pointer from frame to frame and turns its position, presses and releases into
 * handler calls. Update gathers the inputs; ProcessPointer raycasts, refreshes the pointer's
 * stored event data and runs the press, release, hover and drag steps, which share that data with
 * the handlers. The last enabled system in the context's list is the current one. One selection
 * serves all pointers of a system.
 */
#include "platform/ui/EventSystem.h"

#include "platform/context/Context.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

#include <algorithm>
#include <exception>

namespace Fernix::Platform {

namespace {

constexpr double kMultiClickSeconds = 0.3;

// In the order they were enabled, so disabling the last one makes the one before it current again.
struct EventSystemState {
    std::vector<EventSystem*> enabled;
};

EventSystemState* ExistingState() {
    return Context::HasCurrent() ? Context::Current().FindState<EventSystemState>() : nullptr;
}

// A snapshot, so a handler that changes the object's components does not disturb the loop calling
// it. The component is kept beside the interface because the interface alone cannot tell whether
// its owner is live.
template <class H> std::vector<std::pair<H*, const Component*>> LiveHandlers(const GameObject& object) {
    std::vector<std::pair<H*, const Component*>> handlers;
    for (const auto& component : object.Components())
        if (H* handler = ComponentAs<H>(component.get()); handler && IsLive(component.get()))
            handlers.emplace_back(handler, component.get());
    return handlers;
}

// Calls `call` on every live handler of the object; one failing handler does not stop the rest.
template <class H, class Call> void Execute(GameObject* target, Call&& call) {
    if (!target) return;
    for (const auto& [handler, component] : LiveHandlers<H>(*target)) {
        if (!IsLive(component)) continue; // an earlier handler switched it off
        try {
            call(*handler);
        } catch (const std::exception& error) {
            Log::Error("A UI event handler of '" + component->GetGameObject()->Name() +
                       "' failed: " + error.what());
        }
    }
}

// Searches from the object upward and calls nothing; null when no ancestor has a live handler.
template <class H> GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* object = root; object; object = object->ParentObject())
        if (!LiveHandlers<H>(*object).empty()) return object;
    return nullptr;
}

// Only the nearest object with a handler is called, not the parents above it. It is returned even
// if its handler threw a standard exception, since Execute logs that and goes on.
template <class H, class Call> GameObject* ExecuteHierarchy(GameObject* root, Call&& call) {
    GameObject* handler = GetEventHandler<H>(root);
    Execute<H>(handler, std::forward<Call>(call));
    return handler;
}

// The nearest shared ancestor, counting the objects themselves: for a parent and its child it is
// the parent. Null if either is null or they share no root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->ParentObject())
        for (GameObject* y = b; y; y = y->ParentObject())
            if (x == y) return x;
    return nullptr;
}

// Compares squared lengths, measured from the press and not from the last frame. With a threshold
// of 10, a move of (6, 8) gives 36 + 64 = 100, which just starts the drag.
bool ShouldStartDrag(const PointerEventData& data, int threshold) {
    return !data.useDragThreshold ||
           (data.pressPosition - data.position).SqrMagnitude() >= static_cast<float>(threshold * threshold);
}

} // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& t) {
    t.Name("EventSystem").Base<Behaviour>();
    t.Field("pixelDragThreshold", &EventSystem::m_pixelDragThreshold);
}

EventSystem* EventSystem::Current() {
    const EventSystemState* state = ExistingState();
    return state && !state->enabled.empty() ? state->enabled.back() : nullptr;
}

void EventSystem::OnEnable() {
    Context::Current().State<EventSystemState>().enabled.push_back(this);
}

void EventSystem::OnDisable() {
    if (EventSystemState* state = ExistingState()) std::erase(state->enabled, this);
}

// Only the current event system reads the pointer; others wait their turn.
void EventSystem::Update() {
    if (Current() != this) return;
    std::vector<PointerInput> inputs;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        inputs.push_back({touch.fingerId, touch.position, touch.phase == TouchPhase::Began,
                          touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled});
    }
    // The mouse is read only when there are no touches. Its id of -1 matters: ProcessPointer drops
    // released pointers with ids from 0 up and keeps the mouse's entry.
    if (inputs.empty() && !Input::MouseSimulatesTouch())
        inputs.push_back(
            {-1, Input::MousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)});
    ProcessPointers(inputs);
}

void EventSystem::ProcessPointers(const std::vector<PointerInput>& pointers) {
    for (const PointerInput& input : pointers)
        ProcessPointer(input);
}

void EventSystem::ProcessPointer(const PointerInput& input) {
    const auto [it, created] = m_pointers.try_emplace(input.pointerId);
    PointerEventData& data = it->second;
    data.pointerId = input.pointerId;
    // A new pointer starts where it is, so its first delta is zero instead of the distance from a
    // default position.
    if (created) data.position = input.position;
    data.delta = input.pressed ? Vector2::zero : input.position - data.position;
    data.position = input.position;
    const std::vector<RaycastResult> hits = RaycastAll(input.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();

    // Both flags can be set in one frame. Handling the press first lets such a quick tap still
    // click.
    if (input.pressed) ProcessPress(data);
    if (input.released) {
        ProcessRelease(data);
        // Fingers are gone when lifted; the mouse stays and keeps hovering.
        if (input.pointerId >= 0) m_pointers.erase(input.pointerId);
        // For a finger the erase has just destroyed what data refers to, so nothing below may run.
        return;
    }
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Runs before the down handlers, so an object they select is not deselected by the same press.
    DeselectIfSelectionChanged(over);
    // A finger has no hover before it lands; this delivers its enter ahead of the down.
    if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);

    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not downs can still take the press.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
    const double now = Time::UnscaledTime();
    data.clickCount = data.pointerPress.Get() == pressed && now - data.clickTime < kMultiClickSeconds
                          ? data.clickCount + 1
                          : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Looked up apart from the press target: over a button in a draggable list, the button takes
    // the press and the list the drag.
    data.pointerDrag = GetEventHandler<IDragHandler>(over);
    Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(data);
    });
}

// Handlers hear up, then click, then end of drag, then exit.
void EventSystem::ProcessRelease(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
    // The object that took the press must also be the nearest click handler under the release. If
    // a child took the down and only its parent handles clicks, the two differ and there is no
    // click.
    if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick)
        Execute<IPointerClickHandler>(data.pointerPress.Get(),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // OnEndDrag still sees dragging and pointerDrag set, while the press fields are already
    // cleared.
    if (data.pointerDrag && data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger leaves whatever it was over.
    HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    // The frame that crosses the threshold sends both the begin and the first drag. Begin handlers
    // still see dragging as false.
    if (!data.dragging && ShouldStartDrag(data, m_pixelDragThreshold)) {
        Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    if (data.pointerPress.Get() != data.pointerDrag.Get()) { // the drag takes over from the press
        Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // With the press fields cleared, the later release sends neither a second up nor a click.
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Tells only the objects whose hover changes. Moving from child B to child C of the same parent
// exits B and enters C, and the parent hears nothing. Without an old or a new target, everything
// in the hovered list is exited.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Walks a copy, as handlers can reach the pointer's data; entries whose object has died
        // give null, which Execute ignores.
        for (const Ref<GameObject>& hovered : std::vector<Ref<GameObject>>(data.hovered))
            Execute<IPointerExitHandler>(hovered.Get(),
                                         [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnter);
    for (GameObject* o = data.pointerEnter.Get(); o && o != commonRoot; o = o->ParentObject()) {
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        std::erase_if(data.hovered, [o](const Ref<GameObject>& hovered) { return hovered.Get() == o; });
    }
    // Set between the two loops: exit handlers still see the old target, enter handlers the new
    // one.
    data.pointerEnter = newEnter;
    for (GameObject* o = newEnter; o && o != commonRoot; o = o->ParentObject()) {
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(o);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver) {
    // A press on the selected object, or on a child without a select handler of its own, keeps the
    // selection. A press on empty space finds no handler and clears it.
    if (GetEventHandler<ISelectHandler>(currentOver) != m_selected.Get()) SetSelectedGameObject(nullptr);
}

GameObject* EventSystem::CurrentSelectedGameObject() const {
    return m_selected.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A handler that changes the selection from within OnDeselect or OnSelect is ignored, which
    // prevents recursion.
    if (m_selecting || m_selected.Get() == object) return;
    m_selecting = true;
    Execute<IDeselectHandler>(m_selected.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    // OnDeselect runs while the old object is still the selected one, OnSelect when the new one
    // already is.
    m_selected = object;
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    m_selecting = false;
}

bool EventSystem::IsPointerOverGameObject() const {
    return std::any_of(m_pointers.begin(), m_pointers.end(),
                       [](const auto& entry) { return static_cast<bool>(entry.second.pointerEnter); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = PointerData(pointerId);
    return data && data->pointerEnter;
}

// The result points into the map, so a finger's data must not be kept past its release.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    const auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

} // namespace Fernix::Platform
