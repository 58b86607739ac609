/*
 * Ties the names written in screen files to the animation classes and the members that hold their
 * settings. Enum spellings come first, then each component with its fields in one chained call,
 * and last a method that can be called by name. Plain settings are bound by member pointer, while
 * TransferToPoint keeps its settings private and takes them through small readers that call its
 * setters. The strings are part of the file format, so renaming a C++ member must leave its string
 * as it is.
 */
#include "core/animation/RegisterAnimationComponents.h"

#include "core/animation/BlinkImageAnimation.h"
#include "core/animation/BlinkSpriteAnimation.h"
#include "core/animation/ComponentMover.h"
#include "core/animation/MoveUIComponentOnShow.h"
#include "core/animation/RotateObjectAxis.h"
#include "core/animation/ScaleOnShow.h"
#include "core/animation/ScalePulseAnimation.h"
#include "core/animation/TransferToPoint.h"
#include "core/animation/TransparentPulseImage.h"
#include "core/animation/TransparentTextWithTime.h"
#include "core/messaging/IdNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiBindings.h"

namespace tarn {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    // Registered as "Direction", not under the C++ type name. A new enumerator needs its own pair
    // here before files can name it.
    registry.RegisterEnum<SlideDirection>("Direction",
                                          {{"FromLeftToRight", SlideDirection::FromLeftToRight},
                                           {"FromRightToLeft", SlideDirection::FromRightToLeft},
                                           {"FromTopToBottom", SlideDirection::FromTopToBottom},
                                           {"FromBottomToTop", SlideDirection::FromBottomToTop}});
    registry.RegisterEnum<RotateAxisEnum>(
        "RotateAxisEnum",
        {{"X", RotateAxisEnum::X}, {"Y", RotateAxisEnum::Y}, {"Z", RotateAxisEnum::Z}});
    registry.RegisterEnum<ScaleAxis>("ScaleAxis", {{"XYAxis", ScaleAxis::XYAxis}});

    registry.Register<BlinkImageAnimation>("BlinkImageAnimation")
        .Field("BlinkTime", &BlinkImageAnimation::BlinkTime);
    registry.Register<BlinkSpriteAnimation>("BlinkSpriteAnimation")
        .Field("BlinkTime", &BlinkSpriteAnimation::BlinkTime);
    registry.Register<ComponentMover>("ComponentMover")
        .Field("MoveSpeed", &ComponentMover::MoveSpeed)
        .Field("Accelerate", &ComponentMover::Accelerate);
    registry.Register<MoveUIComponentOnShow>("MoveUIComponentOnShow")
        .Field("StartTimeDelta", &MoveUIComponentOnShow::StartTimeDelta)
        .Field("Direction", &MoveUIComponentOnShow::Direction)
        .Field("MoveTime", &MoveUIComponentOnShow::MoveTime)
        .Field("MoveDelta", &MoveUIComponentOnShow::MoveDelta);
    // Only settings are bound. The starting angle is taken from the object at run time, so it has
    // no key here.
    registry.Register<RotateObjectAxis>("RotateObjectAxis")
        .Field("RotateAxis", &RotateObjectAxis::RotateAxis)
        .Field("Spead", &RotateObjectAxis::Spead);
    // There is no axis key, because this component passes a fixed Y to the shared spin code.
    registry.Register<RotateObjectAxisY>("RotateObjectAxisY")
        .Field("Spead", &RotateObjectAxisY::Spead);
    registry.Register<ScaleOnShow>("ScaleOnShow")
        .Field("StartScaleTime", &ScaleOnShow::StartScaleTime)
        .Field("FromScale", &ScaleOnShow::FromScale)
        .Field("ToScale", &ScaleOnShow::ToScale)
        .Field("ScaleTime", &ScaleOnShow::ScaleTime);
    registry.Register<ScalePulseAnimation>("ScalePulseAnimation")
        .Field("Axis", &ScalePulseAnimation::Axis)
        .Field("MinValue", &ScalePulseAnimation::MinValue)
        .Field("MaxValue", &ScalePulseAnimation::MaxValue)
        .Field("ScaleTime", &ScalePulseAnimation::ScaleTime);
    // These members are declared in the base template, so each pointer has the type float
    // TransparentPulse<Image>::*, and Field has to accept a pointer to a base member.
    registry.Register<TransparentPulseImage>("TransparentPulseImage")
        .Field("StartValue", &TransparentPulseImage::StartValue)
        .Field("EndValue", &TransparentPulseImage::EndValue)
        .Field("AnimationTime", &TransparentPulseImage::AnimationTime);
    // A separate type from the image pulse, with its own base instantiation, so it needs a full
    // entry of its own.
    registry.Register<TransparentPulseSprite>("TransparentPulseSprite")
        .Field("StartValue", &TransparentPulseSprite::StartValue)
        .Field("EndValue", &TransparentPulseSprite::EndValue)
        .Field("AnimationTime", &TransparentPulseSprite::AnimationTime);
    registry.Register<TransparentTextWithTime>("TransparentTextWithTime")
        .Field("StartTransparent", &TransparentTextWithTime::StartTransparent)
        .Field("EndTransparent", &TransparentTextWithTime::EndTransparent)
        .Field("TransparentTime", &TransparentTextWithTime::TransparentTime);
    registry.Register<TransferToPoint>("TransferToPoint")
        .Custom("TransferTime",
                [](TransferToPoint& c, const nlohmann::json& j, FieldContext&) {
                    // Read as a double and narrowed to float only after the read has succeeded.
                    double seconds = 0;
                    std::string error = detail::ReadDouble(j, seconds);
                    // An empty error text means success. On failure the setter is not called, the
                    // component keeps its earlier time, and the text goes back to the registry.
                    if (error.empty()) {
                        c.SetTransferTime(static_cast<float>(seconds));
                    }
                    return error;
                })
        .Custom("TransferEventId", [](TransferToPoint& c, const nlohmann::json& j, FieldContext&) {
            Guid id;
            std::string error = IdNames::Read(j, id);
            // An id that cannot be read leaves the one generated in the constructor in place, so
            // the component still has an event id to send.
            if (error.empty()) {
                c.SetTransferEventId(id);
            }
            return error;
        });
    // This goes to the static UiBindings and not to the registry passed in, so registering into a
    // second registry repeats this call as well.
    UiBindings::Method<TransferToPoint>("TransferToPoint", "StartTransfer",
                                        &TransferToPoint::StartTransfer);
}

}  // namespace tarn
