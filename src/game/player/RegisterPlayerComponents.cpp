/*
 * Makes the player's components and its animation enumeration known to the registry under the
 * names that files use. RegisterPlayerInputComponents repeats these same registrations among its
 * own, so a renamed or added entry has to be changed in both places.
 */
#include "game/player/RegisterPlayerComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/player/CanPlayerMoveAnswerBuilder.h"
#include "game/player/MainPlayerController.h"
#include "game/player/PlayerAnimationStateEnum.h"
#include "game/player/PlayerModelView.h"

namespace tarn {

void RegisterPlayerComponents(ComponentRegistry& registry) {
    registry.RegisterEnum<PlayerAnimationStateEnum>("PlayerAnimationStateEnum",
                                                    {{"Idle", PlayerAnimationStateEnum::Idle},
                                                     {"Run", PlayerAnimationStateEnum::Run},
                                                     {"Win", PlayerAnimationStateEnum::Win},
                                                     {"Die", PlayerAnimationStateEnum::Die}});

    // The member pointer ties the file's setting to PlayerSpeed, which the walking and platform
    // states read again at every Update.
    registry.Register<MainPlayerController>("MainPlayerController")
        .Field("PlayerSpeed", &MainPlayerController::PlayerSpeed);
    registry.Register<PlayerModelView>("PlayerModelView");
    registry.Register<CanPlayerMoveAnswerBuilder>("CanPlayerMoveAnswerBuilder");
}

}  // namespace tarn
