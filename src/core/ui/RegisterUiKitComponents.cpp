/*
 * Makes the general UI components available to screen files by tying type and field names to C++
 * members. The identifier tables for events and questions are added first, then the animation
 * components, then each component with its fields. Plain members are bound directly, while
 * identifier members go through IdField, which turns a written entry name into a Guid.
 */
#include "core/ui/RegisterUiKitComponents.h"

#include "core/animation/RegisterAnimationComponents.h"
#include "core/messaging/EventId.h"
#include "core/messaging/IdNames.h"
#include "core/messaging/QuestionId.h"
#include "core/ui/EventButton.h"
#include "core/ui/HideComponentButton.h"
#include "core/ui/MySnapRect.h"
#include "core/ui/SeamlessBackground.h"
#include "core/ui/UIToPointByEventMover.h"
#include "core/utils/DisableBackFace.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiBindings.h"

namespace tarn {

namespace {

// An identifier field of a component, written as an entry name.
template <class T>
auto IdField(Guid T::*member) {
    // Only the member pointer is captured, so one reader serves every instance of T. The name is
    // looked up when a field is read, not at registration, which lets tables added later still be
    // found.
    return [member](T& c, const nlohmann::json& j, FieldContext&) {
        return IdNames::Read(j, c.*member);
    };
}

}  // namespace

void RegisterUiKitComponents(ComponentRegistry& registry) {
    IdNames::AddTable<EventId>("EventId");
    IdNames::AddTable<QuestionId>("QuestionId");

    RegisterAnimationComponents(registry);

    // PageChangeHandler is not among the fields registered here; code can attach to it with
    // AddPageChangeHandler.
    registry.Register<MySnapRect>("MySnapRect")
        .Field("StartingPage", &MySnapRect::StartingPage)
        .Field("FastSwipeThresholdTime", &MySnapRect::FastSwipeThresholdTime)
        .Field("FastSwipeThresholdDistance", &MySnapRect::FastSwipeThresholdDistance)
        .Field("DecelerationRate", &MySnapRect::DecelerationRate)
        .Field("PrevButton", &MySnapRect::PrevButton)
        .Field("NextButton", &MySnapRect::NextButton)
        .Field("UnselectedPage", &MySnapRect::UnselectedPage)
        .Field("SelectedPage", &MySnapRect::SelectedPage)
        .Field("PageSelectionIcons", &MySnapRect::PageSelectionIcons);
    // Lets bindings turn pages by method name, independently of the PrevButton and NextButton
    // objects that the component wires up itself on its first frame.
    UiBindings::Method<MySnapRect>("MySnapRect", "NextScreen", &MySnapRect::NextScreen);
    UiBindings::Method<MySnapRect>("MySnapRect", "PreviousScreen", &MySnapRect::PreviousScreen);

    registry.Register<EventButton>("EventButton")
        .Custom("EventId", IdField(&EventButton::EventId))
        .Custom("EventValue", IdField(&EventButton::EventValue));
    registry.Register<HideComponentButton>("HideComponentButton")
        .Field("Component", &HideComponentButton::Component);
    registry.Register<ShowComponentButton>("ShowComponentButton")
        .Field("Component", &ShowComponentButton::Component);
    registry.Register<HideOnLoad>("HideOnLoad");
    registry.Register<SeamlessBackground>("SeamlessBackground")
        .Field("TileSize", &SeamlessBackground::TileSize)
        .Field("StartPoint", &SeamlessBackground::StartPoint)
        .Field("Size", &SeamlessBackground::Size);
    // StartEvent has to be filled in before the component's first frame, because that is when the
    // mover subscribes with its value.
    registry.Register<UIToPointByEventMover>("UIToPointByEventMover")
        .Field("DestinationPoint", &UIToPointByEventMover::DestinationPoint)
        .Field("Velocity", &UIToPointByEventMover::Velocity)
        .Field("Accelerate", &UIToPointByEventMover::Accelerate)
        .Custom("StartEvent", IdField(&UIToPointByEventMover::StartEvent));
    registry.Register<DisableBackFace>("DisableBackFace");
}

}  // namespace tarn
