#pragma once
// Horizontal pages on a ScrollRect (on the same object): every active child of the content is a
// page as wide as the view, side by side. A drag moves between pages; on release the view
// snaps to the nearest page, or to the next one in the drag's direction after a quick swipe.
// onPageChanged is raised once for every change of the current page, whether a drag crossed
// half a page, a snap settled on another page or GoToPage asked for one.

#include "platform/events/Event.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Fernix::Platform {

class ScrollRect;

class PageScrollView : public UIBehaviour,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
    FERNIX_REFLECTED(PageScrollView)
public:
    Event<int> onPageChanged;

    // The page shown when the view starts, and again whenever it is re-enabled.
    int StartingPage() const { return m_startingPage; }
    void SetStartingPage(int page) { m_startingPage = page; }
    int CurrentPage() const { return m_currentPage; }
    int PageCount() const;
    // Clamped to the pages there are; `animated` slides there, otherwise it jumps.
    void GoToPage(int page, bool animated = true);
    bool IsMoving() const { return m_snapping; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    static void Describe(TypeBuilder<PageScrollView>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

private:
    ScrollRect* Scroll() const;
    float PageStep() const;
    void LayOutPages();
    int NearestPage() const;
    void SetCurrentPage(int page);
    void MoveContentTo(float x);

    int m_startingPage = 0;
    // How fast a snap closes in: the share of the way left that remains after a second is
    // e^-speed.
    float m_transitionSpeed = 8.0f;
    // A release faster than this (canvas units per second) turns the page even if the drag
    // was short.
    float m_swipeVelocityThreshold = 200.0f;
    int m_currentPage = 0;
    int m_targetPage = 0;
    int m_dragStartPage = 0;
    bool m_snapping = false;
    bool m_started = false;
};

} // namespace Fernix::Platform
