#pragma once

#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace tarn {

class Image;
class RectTransform;
class ScrollArea;

// Told the page a glide heads for, whenever one starts.
using PageChangeEvent = Delegate<void(int pageNumber)>;

// Turns the scroll area on its object into a pager. The children of the scroll area's content
// are laid out edge to edge as pages the size of the view (left to right, or top to bottom for
// a scroll area that scrolls only vertically); after every drag the content glides to a page:
// a short quick swipe turns one page, anything else settles on the nearest one. Optional
// previous/next buttons, clickable page icons (one child of PageSelectionIcons per page,
// showing SelectedPage for the page in view and UnselectedPage for the others) and page
// change callbacks complete it. The layout is made once, when the component starts.
//
// In a screen file: put it beside the ScrollArea on the view's object, and leave the anchors and
// pivots of the content and of the pages at the centre (the default): pages and content are
// placed by their anchored positions about the middle of the view.
class MySnapRect : public Component, public IDragHandler {
  public:
    int StartingPage = 0;
    float FastSwipeThresholdTime = 0.3f;  // seconds of real time
    int FastSwipeThresholdDistance = 100;
    float DecelerationRate = 10.0f;
    GameObject* PrevButton = nullptr;
    GameObject* NextButton = nullptr;
    std::string UnselectedPage;  // picture of the icons of the pages not shown
    std::string SelectedPage;    // picture of the icon of the page shown
    GameObject* PageSelectionIcons = nullptr;
    UiEvent<int> PageChangeHandler;

    // Shows a page at once: no glide, no page change callback.
    void SetPage(int pageIndex);
    // Glides to a page and tells the page change callbacks, even when it is the page shown.
    void MoveToPage(int pageIndex);
    void NextScreen();
    void PreviousScreen();
    // The page whose place is closest to where the content is now (the lower one on a tie).
    int GetNearestPage() const;

    void AddPageChangeHandler(const PageChangeEvent& handler) { PageChangeHandler.Add(handler); }

    int GetCurrentPage() const { return _currentPage; }
    int GetPageCount() const { return _pageCount; }
    bool IsMoving() const { return _isMoving; }
    bool IsDragging() const { return _dragging; }
    // The content position that shows each page.
    const std::vector<Vector2>& GetPagePositions() const { return _pagePositions; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void InitPagePositions();
    void InitPageSelection();
    void SetPageSelection(int pageIndex);
    void UpdateButtonInteractable();
    int ClampPage(int pageIndex) const;

    ScrollArea* _scrollArea = nullptr;
    RectTransform* _viewRect = nullptr;
    bool _horizontal = true;
    bool _isMoving = false;
    Vector2 _moveTo;
    std::vector<Vector2> _pagePositions;
    RectTransform* _container = nullptr;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _dragging = false;
    float _timeStamp = 0.0f;
    Vector2 _startPosition;
    float _fastSwipeThresholdMaxLimit = 0.0f;
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<Image*> _pageSelectionImages;
};

}  // namespace tarn
