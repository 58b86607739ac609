/*
 * Lays the pages out once, keeps for each page the content position that shows it, and from then
 * on works only with that list. Buttons, icons and finished drags all end in MoveToPage, which
 * picks a target and raises _isMoving; OnFrame then carries the content there. Starting a drag
 * lowers the flag, so the glide and the finger don't both drive the content. The first-frame setup
 * must run before paging has any effect, because until then the position list is empty.
 */
#include "core/ui/MySnapRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollArea.h"

namespace tarn {

namespace {

// Left squared to spare a square root; limits compared with it must be squared too.
float SquaredDistance(Vector2 a, Vector2 b) {
    Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Does nothing for a null object or one without a Button, which keeps both paging buttons
// optional.
void SetClickable(GameObject* object, bool clickable) {
    if (object == nullptr) {
        return;
    }
    if (auto* button = object->GetComponent<Button>()) {
        button->SetInteractable(clickable);
    }
}

}  // namespace

void MySnapRect::OnFirstFrame() {
    _scrollArea = GetComponent<ScrollArea>();
    _viewRect = GetComponent<RectTransform>();
    _container = _scrollArea != nullptr ? _scrollArea->content : nullptr;
    if (_scrollArea == nullptr || _viewRect == nullptr || _container == nullptr) {
        Log::Error("MySnapRect on " + GetGameObject()->GetPath() +
                   " needs a scroll area with a content container on its own object");
        // A null container is what OnFrame, the drag handlers and GetNearestPage test, so clearing
        // it switches them off even when only the view's RectTransform was absent.
        _container = nullptr;
        return;
    }
    _pageCount = static_cast<int>(_container->GetGameObject()->GetChildCount());
    if (_pageCount == 0) {
        Log::Warning("MySnapRect on " + GetGameObject()->GetPath() + " has no pages");
    }

    // Horizontal wins when the scroll area allows both directions or neither.
    _horizontal = _scrollArea->horizontal || !_scrollArea->vertical;

    _isMoving = false;
    // The order matters: SetPage needs the positions to place the content and the icon list to
    // mark the starting page.
    InitPagePositions();
    InitPageSelection();
    SetPage(StartingPage);

    if (NextButton != nullptr) {
        if (auto* button = NextButton->GetComponent<Button>()) {
            button->onClick.Add(Delegate<void()>::Bind<&MySnapRect::NextScreen>(this));
        }
    }
    if (PrevButton != nullptr) {
        if (auto* button = PrevButton->GetComponent<Button>()) {
            button->onClick.Add(Delegate<void()>::Bind<&MySnapRect::PreviousScreen>(this));
        }
    }
}

// Each page gets a place about the content's middle, and the content position showing it is that
// place negated. With a view 300 wide and three pages, the content is 900 wide, the pages sit at
// -300, 0 and 300, and the stored positions are 300, 0 and -300. Vertically the pages run
// downwards, so the stored y values grow with the index.
void MySnapRect::InitPagePositions() {
    // Whole layout units throughout, so pages meet without gaps or overlaps.
    Vector2 viewSize = _viewRect->GetSize();
    int w = static_cast<int>(viewSize.x);
    int h = static_cast<int>(viewSize.y);
    int offsetX = 0;
    int offsetY = 0;
    int containerWidth = 0;
    int containerHeight = 0;
    if (_horizontal) {
        offsetX = w / 2;
        containerWidth = w * _pageCount;
        _fastSwipeThresholdMaxLimit = static_cast<float>(w);
    } else {
        offsetY = h / 2;
        containerHeight = h * _pageCount;
        _fastSwipeThresholdMaxLimit = static_cast<float>(h);
    }

    _container->sizeDelta = {static_cast<float>(containerWidth),
                             static_cast<float>(containerHeight)};
    _container->anchoredPosition = {static_cast<float>(containerWidth / 2),
                                    static_cast<float>(containerHeight / 2)};

    _pagePositions.clear();
    const std::vector<GameObject*>& pages = _container->GetGameObject()->GetChildren();
    for (int i = 0; i < _pageCount; ++i) {
        Vector2 p = _horizontal
                        ? Vector2{static_cast<float>(offsetX - containerWidth / 2 + i * w), 0.0f}
                        : Vector2{0.0f, static_cast<float>(containerHeight / 2 - offsetY - i * h)};
        if (auto* page = pages[static_cast<std::size_t>(i)]->GetComponent<RectTransform>()) {
            page->anchoredPosition = p;
        }
        // Added even for a page without a RectTransform, so that list index and page index stay
        // equal.
        _pagePositions.push_back(-p);
    }
}

void MySnapRect::InitPageSelection() {
    _pageSelectionImages.clear();
    // One icon too many or too few turns the whole icon row off, clicks included, since icons and
    // pages are matched by index.
    _showPageSelection = !UnselectedPage.empty() && !SelectedPage.empty() &&
                         PageSelectionIcons != nullptr &&
                         static_cast<int>(PageSelectionIcons->GetChildCount()) == _pageCount;
    if (!_showPageSelection) {
        return;
    }
    _previousPageSelectionIndex = -1;
    const std::vector<GameObject*>& icons = PageSelectionIcons->GetChildren();
    for (int i = 0; i < _pageCount; ++i) {
        GameObject* icon = icons[static_cast<std::size_t>(i)];
        auto* image = icon->GetComponent<Image>();
        if (image == nullptr) {
            Log::Warning("Page selection icon at position " + std::to_string(i) +
                         " is missing Image component");
        }
        // A null image is stored as well, to keep later icons at their page's index;
        // SetPageSelection skips it.
        _pageSelectionImages.push_back(image);
        if (auto* button = icon->GetComponent<Button>()) {
            button->onClick.AddListener([this, i] { MoveToPage(i); });
        }
    }
}

int MySnapRect::ClampPage(int pageIndex) const {
    // The inner max keeps the upper bound at 0 when there are no pages, as std::clamp needs bounds
    // in order.
    return std::clamp(pageIndex, 0, std::max(_pageCount - 1, 0));
}

void MySnapRect::SetPage(int pageIndex) {
    if (_pagePositions.empty()) {
        // With no pages both buttons become unclickable here: 0 != 0 and 0 <= -2 are both false.
        UpdateButtonInteractable();
        return;
    }
    int page = ClampPage(pageIndex);
    _container->anchoredPosition = _pagePositions[static_cast<std::size_t>(page)];
    _currentPage = page;
    SetPageSelection(page);
    UpdateButtonInteractable();
}

void MySnapRect::MoveToPage(int pageIndex) {
    if (_pagePositions.empty()) {
        return;
    }
    int page = ClampPage(pageIndex);
    _moveTo = _pagePositions[static_cast<std::size_t>(page)];
    // The current page becomes the target as the glide starts, not on arrival, so a second
    // NextScreen during a glide goes one page further. Callbacks invoked below already see the new
    // page.
    _currentPage = page;
    _isMoving = true;
    PageChangeHandler.Invoke(page);
    UpdateButtonInteractable();
}

void MySnapRect::NextScreen() {
    MoveToPage(_currentPage + 1);
}

void MySnapRect::PreviousScreen() {
    MoveToPage(_currentPage - 1);
}

// Swaps pictures only when the page differs from the last one marked, which makes it cheap to call
// on every frame of a glide or drag. An index of -1 means no icon has been marked yet.
void MySnapRect::SetPageSelection(int pageIndex) {
    if (pageIndex == _previousPageSelectionIndex) {
        return;
    }
    if (!_pageSelectionImages.empty()) {
        if (_previousPageSelectionIndex >= 0) {
            if (Image* previous =
                    _pageSelectionImages[static_cast<std::size_t>(_previousPageSelectionIndex)]) {
                previous->SetSprite(UnselectedPage);
                previous->SetNativeSize();
            }
        }
        if (Image* selected = _pageSelectionImages[static_cast<std::size_t>(pageIndex)]) {
            selected->SetSprite(SelectedPage);
            selected->SetNativeSize();
        }
    }
    _previousPageSelectionIndex = pageIndex;
}

void MySnapRect::UpdateButtonInteractable() {
    SetClickable(PrevButton, _currentPage != 0);
    SetClickable(NextButton, _currentPage <= _pageCount - 2);
}

int MySnapRect::GetNearestPage() const {
    if (_container == nullptr) {
        return _currentPage;
    }
    Vector2 position = _container->anchoredPosition;
    float best = std::numeric_limits<float>::max();
    int nearest = _currentPage;
    for (std::size_t i = 0; i < _pagePositions.size(); ++i) {
        float d = SquaredDistance(position, _pagePositions[i]);
        // The strict comparison keeps the earlier page on a tie: halfway between pages 0 and 1
        // gives 0.
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void MySnapRect::OnFrame() {
    if (!_isMoving || _container == nullptr) {
        return;
    }
    // Covers a share of the remaining way, so the glide slows as it nears the page: rate 10 and a
    // 0.02 s frame give a fifth. The cap at 1 stops a long frame from overshooting.
    float t = std::min(DecelerationRate * GetTime().DeltaTime(), 1.0f);
    Vector2 position = tween::Lerp(_container->anchoredPosition, _moveTo, t);
    _container->anchoredPosition = position;
    // The limit is squared, so the content snaps once it is within half a unit; the shrinking
    // steps alone would approach the page very slowly at the end.
    if (SquaredDistance(position, _moveTo) < 0.25f) {
        _container->anchoredPosition = _moveTo;
        _isMoving = false;
        _scrollArea->SetVelocity({});
    }
    if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void MySnapRect::OnBeginDrag(const PointerEventData&) {
    // Left false so that the first OnDrag records the start time and position.
    _dragging = false;
    _isMoving = false;
}

void MySnapRect::OnDrag(const PointerEventData&) {
    if (_container == nullptr) {
        return;
    }
    if (!_dragging) {
        _dragging = true;
        _timeStamp = static_cast<float>(GetTime().RealTimeSinceStartup());
        _startPosition = _container->anchoredPosition;
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void MySnapRect::OnEndDrag(const PointerEventData&) {
    if (_container == nullptr) {
        return;
    }
    Vector2 now = _container->anchoredPosition;
    // Positive means towards the next page on either axis, because the content moves left or up to
    // reveal it.
    float d = _horizontal ? _startPosition.x - now.x : now.y - _startPosition.y;
    float elapsed = static_cast<float>(GetTime().RealTimeSinceStartup()) - _timeStamp;
    float distance = std::abs(d);
    int target;
    // With pages 300 wide and the default thresholds, dragging page 1 from 0 to -120 in 0.2 s
    // gives d = 120 and turns to page 2. The same drag in 0.5 s settles back on page 1, 120 away
    // against 180. A drag of a full page or more also goes to the nearest page.
    if (elapsed < FastSwipeThresholdTime &&
        distance > static_cast<float>(FastSwipeThresholdDistance) &&
        distance < _fastSwipeThresholdMaxLimit) {
        target = d > 0 ? _currentPage + 1 : _currentPage - 1;
    } else {
        target = GetNearestPage();
    }
    MoveToPage(target);
    _dragging = false;
}

}  // namespace tarn
