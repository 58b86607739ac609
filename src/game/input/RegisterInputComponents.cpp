/*
 * Registers the move buttons, the map viewing components and their enumerations, pairing C++
 * members with the strings that stand for them in data. An enumeration value added in C++ needs
 * its pair here as well before data can name it.
 */
#include "game/input/RegisterInputComponents.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/input/BaseMoveButton.h"
#include "game/input/MoveButtonUI.h"
#include "game/input/MovePlayerButtonProd.h"
#include "game/input/TouchControlsView.h"
#include "game/input/ViewMapButton.h"
#include "game/input/ViewMapInput.h"

namespace tarn {

void RegisterInputComponents(ComponentRegistry& registry) {
    registry.RegisterEnum<MoveDirection>("MoveDirection", {{"Left", MoveDirection::Left},
                                                           {"Up", MoveDirection::Up},
                                                           {"Right", MoveDirection::Right},
                                                           {"Down", MoveDirection::Down},
                                                           {"None", MoveDirection::None}});
    registry.RegisterEnum<ViewMapButtonState>(
        "ViewMapButtonState", {{"On", ViewMapButtonState::On}, {"Off", ViewMapButtonState::Off}});
    registry.RegisterEnum<ViewMapInputState>(
        "ViewMapInputState", {{"On", ViewMapInputState::On}, {"Off", ViewMapInputState::Off}});

    registry.Register<MovePlayerButtonProd>("MovePlayerButtonProd")
        .Field("MoveDirection", &MovePlayerButtonProd::MoveDirection);
    // MoveButtonUI adds no members, so this is the field it inherits from MovePlayerButtonProd. It
    // is listed again because the type has an entry of its own.
    registry.Register<MoveButtonUI>("MoveButtonUI")
        .Field("MoveDirection", &MoveButtonUI::MoveDirection);
    registry.Register<BaseMoveButton>("BaseMoveButton")
        .Field("MoveDirection", &BaseMoveButton::MoveDirection);
    // These two expose no settings; their state is private and starts from defaults in code.
    registry.Register<ViewMapButton>("ViewMapButton");
    registry.Register<TouchControlsView>("TouchControlsView");
    // MaxOffset is missing here because it is a compile-time constant, the same for each
    // ViewMapInput.
    registry.Register<ViewMapInput>("ViewMapInput")
        .Field("MainCamera", &ViewMapInput::MainCamera)
        .Field("PersonCamera", &ViewMapInput::PersonCamera)
        .Field("CameraSpeed", &ViewMapInput::CameraSpeed);
}

}  // namespace tarn
