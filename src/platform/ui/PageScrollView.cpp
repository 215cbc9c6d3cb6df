/*
 * Lays the content's active children out as pages, follows drags, and eases the content to a page
 * after release. A page is shown by moving the content to minus the page index times the view
 * width, and the nearest page is read back from the same offset. Drag handlers and GoToPage choose
 * the target page and set the snapping flag; LateUpdate then does the sliding, frame by frame,
 * until the content arrives.
 */
#include "platform/ui/PageScrollView.h"

#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Platform {

namespace {
constexpr float kArrivedWithin = 0.5f; // canvas units
}

void PageScrollView::Describe(TypeBuilder<PageScrollView>& t) {
    t.Name("PageScrollView").Base<UIBehaviour>();
    t.Field("startingPage", &PageScrollView::m_startingPage);
    t.Field("transitionSpeed", &PageScrollView::m_transitionSpeed);
    t.Field("swipeVelocityThreshold", &PageScrollView::m_swipeVelocityThreshold);
}

// Null unless the scroll rect has both a content and a view, so callers need only this one check
// before using either.
ScrollRect* PageScrollView::Scroll() const {
    ScrollRect* scroll = GetComponent<ScrollRect>();
    return scroll && scroll->Content() && scroll->ViewRect() ? scroll : nullptr;
}

void PageScrollView::Awake() {
    if (!GetComponent<ScrollRect>())
        Log::Error("The page scroll view on '" + GetGameObject()->Name() +
                   "' needs a ScrollRect on the same object");
}

void PageScrollView::Start() {
    m_started = true;
    LayOutPages();
    // Set directly rather than through SetCurrentPage, so the GoToPage below finds the page
    // unchanged and the first showing raises no onPageChanged.
    m_currentPage = std::clamp(m_startingPage, 0, std::max(PageCount() - 1, 0));
    GoToPage(m_currentPage, false);
}

void PageScrollView::OnEnable() {
    if (!m_started) return;
    LayOutPages();
    // Unlike the first showing, this raises onPageChanged when another page was current before.
    GoToPage(m_startingPage, false);
}

int PageScrollView::PageCount() const {
    const ScrollRect* scroll = Scroll();
    if (!scroll) return 0;
    const auto& children = scroll->Content()->Children();
    // The same test as in LayOutPages; the two must agree, or the indices would not match the
    // slots.
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](const Transform* child) {
        return child->GetGameObject()->ActiveSelf() && dynamic_cast<const RectTransform*>(child);
    }));
}

float PageScrollView::PageStep() const {
    const ScrollRect* scroll = Scroll();
    return scroll ? scroll->ViewRect()->GetRect().width : 0.0f;
}

// Pages side by side from the content's left edge, each centred in its own view-wide slot.
void PageScrollView::LayOutPages() {
    ScrollRect* scroll = Scroll();
    if (!scroll) return;
    RectTransform& content = *scroll->Content();
    const float step = PageStep();
    int index = 0;
    for (Transform* child : content.Children()) {
        auto* page = dynamic_cast<RectTransform*>(child);
        if (!page || !page->GetGameObject()->ActiveSelf()) continue;
        page->SetAnchorMin({0.0f, 0.5f});
        page->SetAnchorMax({0.0f, 0.5f});
        // With a view 800 wide, page 0 sits at 400 and page 1 at 1200. Skipped children take no
        // slot.
        page->SetAnchoredPosition({step * (static_cast<float>(index) + 0.5f), 0.0f});
        ++index;
    }
    // Anchoring and pivoting the content at the left makes its anchored x the scroll offset that
    // NearestPage and GoToPage count in. The vertical values are left as they are.
    content.SetAnchorMin({0.0f, content.AnchorMin().y});
    content.SetAnchorMax({0.0f, content.AnchorMax().y});
    content.SetPivot({0.0f, content.Pivot().y});
    content.SetSizeDelta({step * static_cast<float>(index), content.SizeDelta().y});
}

int PageScrollView::NearestPage() const {
    const ScrollRect* scroll = Scroll();
    const float step = PageStep();
    if (!scroll || step <= 0.0f) return 0;
    // At x = -1300 with a step of 800 this is 1.625, so page 2. The clamp covers content dragged
    // past either end.
    const int nearest = static_cast<int>(std::lround(-scroll->Content()->AnchoredPosition().x / step));
    return std::clamp(nearest, 0, std::max(PageCount() - 1, 0));
}

void PageScrollView::SetCurrentPage(int page) {
    if (page == m_currentPage) return;
    // Stored before the event is raised, so a handler that reads CurrentPage gets the new page.
    m_currentPage = page;
    onPageChanged.Raise(page);
}

void PageScrollView::MoveContentTo(float x) {
    // Scroll() must not be null here; both callers check it first.
    RectTransform& content = *Scroll()->Content();
    content.SetAnchoredPosition({x, content.AnchoredPosition().y});
}

void PageScrollView::GoToPage(int page, bool animated) {
    ScrollRect* scroll = Scroll();
    const int count = PageCount();
    if (!scroll || count == 0) return;
    m_targetPage = std::clamp(page, 0, count - 1);
    scroll->StopMovement();
    m_snapping = animated;
    if (!animated) MoveContentTo(-PageStep() * static_cast<float>(m_targetPage));
    // The current page changes at once, even while the content still has to slide there. It comes
    // last so that a handler calling GoToPage again has its own target kept.
    SetCurrentPage(m_targetPage);
}

void PageScrollView::OnBeginDrag(PointerEventData& /*data*/) {
    // Dragging cancels a running snap, so LateUpdate does not pull the content back under the
    // pointer.
    m_snapping = false;
    m_dragStartPage = m_currentPage;
}

void PageScrollView::OnDrag(PointerEventData& /*data*/) {
    if (Scroll()) SetCurrentPage(NearestPage());
}

void PageScrollView::OnEndDrag(PointerEventData& /*data*/) {
    const ScrollRect* scroll = Scroll();
    if (!scroll) return;
    int target = NearestPage();
    const float velocity = scroll->Velocity().x;
    // Speed counts only when the drag has not already reached another page, so a long quick drag
    // does not turn one page too many. From page 2, a velocity of -500 against a threshold of 200
    // goes to page 3; GoToPage clamps at the ends.
    if (target == m_dragStartPage && std::fabs(velocity) > m_swipeVelocityThreshold)
        target += velocity < 0.0f ? 1 : -1; // content moving left brings the next page
    GoToPage(target, true);
}

void PageScrollView::LateUpdate() {
    ScrollRect* scroll = Scroll();
    if (!scroll) return;
    // Repeated every frame, so a resized view or a page switched on or off is taken up without a
    // call from outside.
    LayOutPages();
    if (!m_snapping || scroll->IsDragging()) return;
    scroll->StopMovement();
    const float target = -PageStep() * static_cast<float>(m_targetPage);
    const float x = scroll->Content()->AnchoredPosition().x;
    // Covers a share of the remaining way that depends on the elapsed time, which keeps the pace
    // the same at any frame rate. At speed 8 and 1/60 s that is 1 - e^-0.133, about 12.5%.
    const float next = x + (target - x) * (1.0f - std::exp(-m_transitionSpeed * Time::UnscaledDeltaTime()));
    // The easing only approaches the target, so the last fraction is jumped; otherwise the snap
    // would go on for a long time.
    const bool arrived = std::fabs(target - next) < kArrivedWithin;
    MoveContentTo(arrived ? target : next);
    m_snapping = !arrived;
}

} // namespace Fernix::Platform
