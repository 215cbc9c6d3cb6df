/*
 * Keeps the context's lists of canvases, watchers, fades and layout roots, and works through them
 * in PerformUpdate. Canvases, watchers and graphics are held as raw pointers, so they have to be
 * removed before they die; queued layout roots are Refs and may die while they wait. Canvases are
 * fitted first, then watchers and layout rebuilds alternate because either can bring changes for
 * the other, and rectangles and fades come last.
 */
#include "platform/ui/CanvasUpdateRegistry.h"

#include "platform/context/Context.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/objects/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIBehaviour.h"

#include <algorithm>

namespace Fernix::Platform {

namespace {

struct UpdateState {
    std::vector<Canvas*> canvases;
    std::vector<UIBehaviour*> watchers;
    std::vector<Graphic*> fades;
    std::vector<Ref<RectTransform>> layoutQueue;
    int layoutPasses = 0;

    // Constructing the state is what hooks the update into the player loop.
    UpdateState() {
        PlayerLoop::AddHook(LoopPhase::AfterLateUpdate, [] { CanvasUpdateRegistry::PerformUpdate(); });
    }
};

UpdateState& State() {
    return Context::Current().State<UpdateState>();
}

// Removal may come from a destructor while the context goes away.
UpdateState* ExistingState() {
    return Context::HasCurrent() ? Context::Current().FindState<UpdateState>() : nullptr;
}

// Keeps insertion order: an item already listed stays where it is.
template <class T> void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Counts ancestors: 0 for a root, 2 for its grandchild.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.Parent(); t; t = t->Parent())
        ++depth;
    return depth;
}

// A rebuild can resize a nested layout of its own; a few rounds settle that within the update.
constexpr int kLayoutRounds = 3;

// Returns whether there was a live root to rebuild, which decides if PerformUpdate runs another
// round.
bool RebuildLayouts(UpdateState& state) {
    std::vector<Ref<RectTransform>> queue = std::move(state.layoutQueue);
    state.layoutQueue.clear();
    // Dead roots must go before the sort, whose comparison dereferences both sides.
    std::erase_if(queue, [](const Ref<RectTransform>& rect) { return !rect; });
    // Outer layouts first: they size the inner ones.
    std::stable_sort(
        queue.begin(), queue.end(),
        [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return Depth(*a) < Depth(*b); });
    // An earlier rebuild may destroy a later root, so each Ref is tested again.
    for (const Ref<RectTransform>& root : queue)
        if (root) LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    return !queue.empty();
}

} // namespace

void CanvasUpdateRegistry::RegisterCanvas(Canvas& canvas) {
    AddOnce(State().canvases, &canvas);
}
void CanvasUpdateRegistry::UnregisterCanvas(Canvas& canvas) {
    if (UpdateState* state = ExistingState()) std::erase(state->canvases, &canvas);
}
std::vector<Canvas*> CanvasUpdateRegistry::Canvases() {
    return State().canvases;
}

void CanvasUpdateRegistry::AddWatcher(UIBehaviour& watcher) {
    AddOnce(State().watchers, &watcher);
}
void CanvasUpdateRegistry::RemoveWatcher(UIBehaviour& watcher) {
    if (UpdateState* state = ExistingState()) std::erase(state->watchers, &watcher);
}

void CanvasUpdateRegistry::AddFade(Graphic& graphic) {
    AddOnce(State().fades, &graphic);
}
void CanvasUpdateRegistry::RemoveFade(Graphic& graphic) {
    if (UpdateState* state = ExistingState()) std::erase(state->fades, &graphic);
}

void CanvasUpdateRegistry::QueueLayoutRoot(RectTransform& root) {
    UpdateState& state = State();
    if (state.layoutPasses > 0) return;
    if (std::none_of(state.layoutQueue.begin(), state.layoutQueue.end(),
                     [&](const Ref<RectTransform>& queued) { return queued.Get() == &root; }))
        state.layoutQueue.emplace_back(&root);
}

bool CanvasUpdateRegistry::PerformingLayout() {
    const UpdateState* state = ExistingState();
    return state && state->layoutPasses > 0;
}

// A count, not a flag, so that an inner pass ending (2 to 1) leaves the outer one in force.
CanvasUpdateRegistry::LayoutPass::LayoutPass() {
    ++State().layoutPasses;
}
CanvasUpdateRegistry::LayoutPass::~LayoutPass() {
    --State().layoutPasses;
}

void CanvasUpdateRegistry::PerformUpdate() {
    UpdateState& state = State();
    // A copy is walked because a callback may change the live list.
    for (Canvas* canvas : std::vector<Canvas*>(state.canvases))
        canvas->FitScreen();
    // Ends at the first round without a rebuild; roots still queued after the last round wait for
    // the next update.
    for (int round = 0; round < kLayoutRounds; ++round) {
        for (UIBehaviour* watcher : std::vector<UIBehaviour*>(state.watchers))
            watcher->OnCanvasUpdate();
        if (!RebuildLayouts(state)) break;
    }
    for (Canvas* canvas : state.canvases)
        if (RectTransform* rect = canvas->IsRootCanvas() ? canvas->GetRectTransform() : nullptr)
            rect->UpdateHierarchy();
    // The copy is needed here: AdvanceFade takes a finished graphic out of the live list.
    for (Graphic* graphic : std::vector<Graphic*>(state.fades))
        graphic->AdvanceFade();
}

} // namespace Fernix::Platform
