/*
 * Fills the registry with the player, its move input, the map viewing mode and the cameras in one
 * call. Enumerations are given as pairs of text and value, and components as a name followed by
 * their settable fields. Most fields are plain member pointers; the one setting that goes through
 * a setter has its own conversion function, which checks the value and reports an error as text.
 */
#include "game/player/RegisterPlayerInputComponents.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/camera/ConstantAspectRatio.h"
#include "game/camera/FollowPlayerCamera.h"
#include "game/camera/MainCameraController.h"
#include "game/input/BaseMoveButton.h"
#include "game/input/MoveButtonUI.h"
#include "game/input/MovePlayerButtonProd.h"
#include "game/input/TouchControlsView.h"
#include "game/input/ViewMapButton.h"
#include "game/input/ViewMapInput.h"
#include "game/player/CanPlayerMoveAnswerBuilder.h"
#include "game/player/MainPlayerController.h"
#include "game/player/PlayerAnimationStateEnum.h"
#include "game/player/PlayerModelView.h"

namespace tarn {

void RegisterPlayerInputComponents(ComponentRegistry& registry) {
    // MoveDirection is the input side's own enumeration, separate from the Direction that the
    // player states work with. None is listed too, so a file can name it explicitly.
    registry.RegisterEnum<MoveDirection>("MoveDirection", {{"Left", MoveDirection::Left},
                                                           {"Up", MoveDirection::Up},
                                                           {"Right", MoveDirection::Right},
                                                           {"Down", MoveDirection::Down},
                                                           {"None", MoveDirection::None}});
    registry.RegisterEnum<ViewMapButtonState>(
        "ViewMapButtonState", {{"On", ViewMapButtonState::On}, {"Off", ViewMapButtonState::Off}});
    registry.RegisterEnum<ViewMapInputState>(
        "ViewMapInputState", {{"On", ViewMapInputState::On}, {"Off", ViewMapInputState::Off}});
    // The same table stands in RegisterPlayerComponents. A new animation state needs a line in
    // both, besides its case in ToString.
    registry.RegisterEnum<PlayerAnimationStateEnum>("PlayerAnimationStateEnum",
                                                    {{"Idle", PlayerAnimationStateEnum::Idle},
                                                     {"Run", PlayerAnimationStateEnum::Run},
                                                     {"Win", PlayerAnimationStateEnum::Win},
                                                     {"Die", PlayerAnimationStateEnum::Die}});

    // The player.
    registry.Register<MainPlayerController>("MainPlayerController")
        .Field("PlayerSpeed", &MainPlayerController::PlayerSpeed);
    // No fields are listed for this component or the next, so neither takes settings through this
    // registration.
    registry.Register<PlayerModelView>("PlayerModelView");
    registry.Register<CanPlayerMoveAnswerBuilder>("CanPlayerMoveAnswerBuilder");

    // Move input and the map viewing mode.
    registry.Register<MovePlayerButtonProd>("MovePlayerButtonProd")
        .Field("MoveDirection", &MovePlayerButtonProd::MoveDirection);
    // The three button components use the same field name, but each is bound to the member through
    // its own class, so a file sets the direction alike for any of them.
    registry.Register<MoveButtonUI>("MoveButtonUI")
        .Field("MoveDirection", &MoveButtonUI::MoveDirection);
    registry.Register<BaseMoveButton>("BaseMoveButton")
        .Field("MoveDirection", &BaseMoveButton::MoveDirection);
    registry.Register<ViewMapButton>("ViewMapButton");
    registry.Register<TouchControlsView>("TouchControlsView");
    registry.Register<ViewMapInput>("ViewMapInput")
        .Field("MainCamera", &ViewMapInput::MainCamera)
        .Field("PersonCamera", &ViewMapInput::PersonCamera)
        .Field("CameraSpeed", &ViewMapInput::CameraSpeed);

    // Cameras.
    registry.Register<MainCameraController>("MainCameraController");
    // The two limits are registered as separate fields, and nothing here checks that the minimum
    // lies below the maximum.
    registry.Register<ConstantAspectRatio>("ConstantAspectRatio")
        .Field("MinAspectRatio", &ConstantAspectRatio::MinAspectRatio)
        .Field("MaxAspectRatio", &ConstantAspectRatio::MaxAspectRatio);
    // Distance and FollowObject are bound directly, while IsStoppedFollow is applied by calling
    // SetIsStoppedFollow on the camera.
    registry.Register<FollowPlayerCamera>("FollowPlayerCamera")
        .Field("Distance", &FollowPlayerCamera::Distance)
        .Field("FollowObject", &FollowPlayerCamera::FollowObject)
        .Custom("IsStoppedFollow",
                [](FollowPlayerCamera& camera, const nlohmann::json& value, FieldContext&) {
                    // The type is tested first because get<bool> throws on a JSON value that is
                    // not a boolean. A 1 or a quoted "true" is therefore turned down with the
                    // message.
                    if (!value.is_boolean()) {
                        return std::string("expected true or false");
                    }
                    camera.SetIsStoppedFollow(value.get<bool>());
                    // The empty text reports that the value was accepted. Both returns spell out
                    // std::string because a lambda without a declared return type must deduce the
                    // same type from each.
                    return std::string();
                });
}

}  // namespace tarn
