/*
 * Remembers the element's laid-out position once, in OnCreate, and from then on moves it between
 * that and a computed start position. OnEnable puts it back at the start and OnFrame blends
 * towards the end.
 */
#include "core/animation/MoveUIComponentOnShow.h"

#include "core/animation/Tween.h"
#include "engine/services/Time.h"
#include "engine/ui/RectTransform.h"

namespace tarn {

void MoveUIComponentOnShow::OnCreate() {
    _layoutRect = GetComponent<RectTransform>();
    if (_layoutRect == nullptr) {
        return;
    }
    // Must be read before the last line of this method moves the element, or the end would equal
    // the start.
    _endPos = _layoutRect->anchoredPosition;
    Vector2 size = _layoutRect->GetSize();
    float w = size.x;
    float h = size.y;
    switch (Direction) {
        case SlideDirection::FromLeftToRight:
            // With the place at x 50, a width of 200 and MoveDelta 100, the start is x -250.
            _startPos = {_endPos.x - w - MoveDelta, _endPos.y};
            break;
        case SlideDirection::FromRightToLeft:
            _startPos = {_endPos.x + w + MoveDelta, _endPos.y};
            break;
        case SlideDirection::FromTopToBottom:
            // Layout y grows upwards: this one starts below its place and rises.
            _startPos = {_endPos.x, _endPos.y - h - MoveDelta};
            break;
        case SlideDirection::FromBottomToTop:
            _startPos = {_endPos.x, _endPos.y + h + MoveDelta};
            break;
    }
    _curTimer = 0.0f;
    _layoutRect->anchoredPosition = _startPos;
}

void MoveUIComponentOnShow::OnEnable() {
    _curTimer = 0.0f;
    if (_layoutRect != nullptr) {
        _layoutRect->anchoredPosition = _startPos;
    }
}

void MoveUIComponentOnShow::OnFrame() {
    _curTimer += GetTime().DeltaTime();
    // Until the delay has passed the element rests at its start position; the delay is then
    // subtracted, so that progress begins at zero.
    if (_layoutRect != nullptr && _curTimer > StartTimeDelta) {
        _layoutRect->anchoredPosition =
            tween::Lerp(_startPos, _endPos, tween::Progress(_curTimer - StartTimeDelta, MoveTime));
    }
}

}  // namespace tarn
