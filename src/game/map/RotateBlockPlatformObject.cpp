/*
 * Runs a block that shows one of its child variants at a time and lets that variant decide whether
 * a step may pass. Movement queries also drive its turning: one that finds the player on the block
 * marks it as inside, and the first later one that finds the player off it turns the block to the
 * next type. The button event turns it as well, without touching that mark.
 */
#include "game/map/RotateBlockPlatformObject.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundId.h"
#include "game/map/RectUtils.h"
#include "game/map/RotatePlatformBase.h"
#include "game/map/RotatePlatformTypeHelper.h"

namespace tarn {

void RotateBlockPlatformObject::Initialization() {
    _platforms.clear();
    for (RotatePlatformBase* variant :
         GetGameObject()->GetComponentsInChildren<RotatePlatformBase>(true)) {
        // Variants are looked up by type, so a later one of the same type replaces the earlier
        // one.
        _platforms[variant->RotatePlatformType] = variant;
    }
    ChangePlatformType();
    _rotatePlatformState = RotatePlatformState::OutsidePlatform;
    KelEventSystem::Instance()
        .AddEventConsumer<&RotateBlockPlatformObject::RotateButtonPressedHandler>(
            EventId::RotateButtonPressed, this);
    // The event consumer is already added at this point, so a block short of colliders still turns
    // with the buttons, while CanPlayerMove lets every step through.
    if (ColliderRects().size() < 2) {
        Log::Error("Rotating block " + GetGameObject()->GetPath() +
                   " needs two box colliders (the block and its approach area)");
        return;
    }
    // The order of the colliders matters: the first is the block itself, the second its approach
    // area.
    _platformRect = ColliderRects()[0];
    _outsideRect = ColliderRects()[1];
}

RotatePlatformBase* RotateBlockPlatformObject::CurrentVariant() const {
    auto found = _platforms.find(RotatePlatformType);
    return found != _platforms.end() ? found->second : nullptr;
}

void RotateBlockPlatformObject::ChangePlatformType() {
    // Switching all variants off first leaves at most one of them active. If the current type has
    // no variant, none is shown and the block refuses nothing.
    for (auto& [type, variant] : _platforms) {
        variant->GetGameObject()->SetActive(false);
    }
    if (RotatePlatformBase* current = CurrentVariant()) {
        current->GetGameObject()->SetActive(true);
    } else {
        Log::Error("Rotating block " + GetGameObject()->GetPath() + " has no variant " +
                   ToString(RotatePlatformType));
    }
}

void RotateBlockPlatformObject::RotatePlatform() {
    RotatePlatformType = RotatePlatformTypeHelper::GetNextType(RotatePlatformType);
    ChangePlatformType();
}

void RotateBlockPlatformObject::RotateButtonPressedHandler() {
    RotatePlatform();
}

bool RotateBlockPlatformObject::CanPlayerMove(const CanPlayerMoveQuestion& canPlayerMoveQuestion) {
    if (ColliderRects().size() < 2) {
        return true;
    }
    if (RectUtils::IsIntersect(canPlayerMoveQuestion.playerRect, _platformRect)) {
        RotatePlatformBase* variant = CurrentVariant();
        // A refused step returns before the mark is set, so merely bumping into the block from
        // outside does not make it turn later.
        if (variant != nullptr && !variant->CanMove(canPlayerMoveQuestion, _platformRect)) {
            return false;
        }
        if (CheckIntersection(canPlayerMoveQuestion.moveRect)) {
            _rotatePlatformState = RotatePlatformState::InsidePlatform;
        }
        return true;
    }
    // Turns once per visit, since the mark is cleared just below: of the queries on, off, off,
    // only the second turns the block.
    if (_rotatePlatformState == RotatePlatformState::InsidePlatform) {
        // The player has passed through (or come back out the way it came): a quarter turn.
        KelEventSystem::Instance().SendEvent(EventId::PlaySound, SoundId::RotatePlatform);
        RotatePlatformType = RotatePlatformTypeHelper::GetNextType(RotatePlatformType);
        ChangePlatformType();
    }
    _rotatePlatformState = RotatePlatformState::OutsidePlatform;
    // Looked up after the turn, so the approach check already follows the new variant.
    RotatePlatformBase* variant = CurrentVariant();
    return variant == nullptr || variant->CheckCanMoveOutside(canPlayerMoveQuestion, _outsideRect);
}

}  // namespace tarn
