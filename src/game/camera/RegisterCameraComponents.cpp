/*
 * Ties the camera component names and field names used in data files to their classes and members.
 * The strings must match what those files write, so renaming one breaks the files that use it.
 */
#include "game/camera/RegisterCameraComponents.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/camera/ConstantAspectRatio.h"
#include "game/camera/FollowPlayerCamera.h"
#include "game/camera/MainCameraController.h"

namespace tarn {

void RegisterCameraComponents(ComponentRegistry& registry) {
    registry.Register<MainCameraController>("MainCameraController");
    registry.Register<ConstantAspectRatio>("ConstantAspectRatio")
        .Field("MinAspectRatio", &ConstantAspectRatio::MinAspectRatio)
        .Field("MaxAspectRatio", &ConstantAspectRatio::MaxAspectRatio);
    // IsStoppedFollow goes through its setter instead of a plain field, because the setter also
    // saves or restores the camera's rotation. The handler returns an error text, or an empty
    // string when the value is accepted.
    registry.Register<FollowPlayerCamera>("FollowPlayerCamera")
        .Field("Distance", &FollowPlayerCamera::Distance)
        .Field("FollowObject", &FollowPlayerCamera::FollowObject)
        .Custom("IsStoppedFollow",
                [](FollowPlayerCamera& camera, const nlohmann::json& value, FieldContext&) {
                    if (!value.is_boolean()) {
                        return std::string("expected true or false");
                    }
                    camera.SetIsStoppedFollow(value.get<bool>());
                    return std::string();
                });
}

}  // namespace tarn
