/*
 * Pans the main and person cameras over the map while the viewing mode is on. Messages drive it:
 * ViewMapOn and ViewMapOff switch the mode and save or restore the camera positions, and the
 * direction events and StopPlayer set the current direction. OnFrame then moves the cameras in
 * that direction for as long as CanMove allows it. CanMove looks at the main camera alone, so the
 * person camera follows its limits.
 */
#include "game/input/ViewMapInput.h"

#include <cmath>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/services/Time.h"
#include "game/level/model/MapInformation.h"

namespace tarn {

namespace {

// std::cos takes radians, while the camera's pitch is used here as degrees.
constexpr float kRadiansPerDegree = 0.017453292f;

}  // namespace

// The direction events arrive in either mode and set the direction even while the mode is off;
// OnFrame ignores it then, and both mode handlers reset it to None.
void ViewMapInput::OnFirstFrame() {
    using C = ViewMapInput;
    KelEventSystem& events = KelEventSystem::Instance();
    events.AddEventConsumer<&C::ViewMapOnHandler>(EventId::ViewMapOn, this);
    events.AddEventConsumer<&C::ViewMapOffHandler>(EventId::ViewMapOff, this);
    events.AddEventConsumer<&C::OnLeft>(EventId::LeftButtonPressed, this);
    events.AddEventConsumer<&C::OnRight>(EventId::RightButtonPressed, this);
    events.AddEventConsumer<&C::OnTop>(EventId::TopButtonPressed, this);
    events.AddEventConsumer<&C::OnBottom>(EventId::BottomButtonPressed, this);
    events.AddEventConsumer<&C::OnStop>(EventId::StopPlayer, this);
    // The level is loaded when the screen is created, before any first frame.
    _mapInformation = KelQuestionSystem::Instance().Question(QuestionId::MapInformation);
    _curState = ViewMapInputState::Off;
}

void ViewMapInput::ViewMapOnHandler() {
    _curDirection = Direction::None;
    _curState = ViewMapInputState::On;
    // The position is taken when the mode starts, before any panning, because ViewMapOffHandler
    // puts the camera back to exactly this point.
    if (MainCamera != nullptr) {
        _startMainCameraPosition = MainCamera->GetTransform().GetPosition();
    }
    if (PersonCamera != nullptr) {
        _startPersonCameraPosition = PersonCamera->GetTransform().GetPosition();
        // Flat, so that the view pans over the map like the main camera's.
        PersonCamera->orthographic = true;
    }
}

void ViewMapInput::ViewMapOffHandler() {
    _curDirection = Direction::None;
    _curState = ViewMapInputState::Off;
    if (MainCamera != nullptr) {
        MainCamera->GetTransform().SetPosition(_startMainCameraPosition);
    }
    if (PersonCamera != nullptr) {
        PersonCamera->GetTransform().SetPosition(_startPersonCameraPosition);
        PersonCamera->orthographic = false;
    }
}

void ViewMapInput::OnFrame() {
    if (_curState != ViewMapInputState::On) {
        return;
    }
    // Scaling by the frame time keeps the speed independent of the frame rate: at speed 5 and a
    // frame of 0.02 seconds the step is 0.1 units.
    const float s = CameraSpeed * GetTime().DeltaTime();
    Vector3 d{0, 0, 0};
    switch (_curDirection) {
        case Direction::Top:
            d.y = s;
            break;
        case Direction::Bottom:
            d.y = -s;
            break;
        case Direction::Left:
            d.x = -s;
            break;
        case Direction::Right:
            d.x = s;
            break;
        case Direction::None:
            break;
    }
    // The check uses the position before the step, so the last permitted step may carry the camera
    // past the limit by up to its own length. With None it passes, and the zero step leaves the
    // cameras in place.
    if (!CanMove(_curDirection)) {
        return;
    }
    if (MainCamera != nullptr) {
        Transform& main = MainCamera->GetTransform();
        main.SetPosition(main.GetPosition() + d);
    }
    if (PersonCamera != nullptr) {
        Transform& person = PersonCamera->GetTransform();
        if (_curDirection == Direction::Top || _curDirection == Direction::Bottom) {
            person.SetPosition(person.GetPosition() + d * 2.0f);
        } else if (_curDirection == Direction::Left || _curDirection == Direction::Right) {
            // The tilted person camera sees the ground foreshortened; its sideways pan is
            // scaled by the cosine of its pitch.
            const float pitch = person.GetRotation().x;
            // At a pitch of 60 degrees the cosine is 0.5, so the factor is 2 * 0.5 = 1 and the
            // camera moves sideways as far as the main one; at pitch 0 it moves twice as far.
            person.SetPosition(person.GetPosition() +
                               d * 2.0f * std::cos(pitch * kRadiansPerDegree));
        }
    }
}

bool ViewMapInput::CanMove(Direction direction) const {
    if (direction == Direction::None) {
        return true;
    }
    // Without a main camera or a map there is no limit to test against, so panning is refused for
    // both cameras.
    if (MainCamera == nullptr || _mapInformation == nullptr) {
        return false;
    }
    const Vector3 position = MainCamera->GetTransform().GetPosition();
    const float x = position.x;
    const float y = position.y;
    const float h = 0.5f * MainCamera->orthographicSize;
    const float w =
        h * static_cast<float>(GetScreen().Width()) / static_cast<float>(GetScreen().Height());
    const Rect map = _mapInformation->MapRect();
    // With MaxOffset 0.3 this is 0.7. For an orthographicSize of 10, h is 5, and going up gives y
    // - 2.5 + 3.5 = y + 1, so a map whose top is at 20 lets the camera step on while y is at most
    // 19. The other three directions mirror this, with w in place of h for left and right.
    const float keep = 1.0f - MaxOffset;
    // Each sum is taken left to right in single precision, one term at a time, so that the
    // limit is reached at exactly the same position every run.
    float edge = 0.0f;
    switch (direction) {
        case Direction::Top:
            edge = y - 0.5f * h;
            edge = edge + keep * h;
            return edge <= map.YMax();
        case Direction::Bottom:
            edge = y + 0.5f * h;
            edge = edge - keep * h;
            return !(edge < map.YMin());
        case Direction::Left:
            edge = x + 0.5f * w;
            edge = edge - keep * w;
            return !(edge < map.XMin());
        case Direction::Right:
            edge = x - 0.5f * w;
            edge = edge + keep * w;
            return edge <= map.XMax();
        case Direction::None:
            break;
    }
    return true;
}

}  // namespace tarn
