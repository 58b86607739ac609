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

// An identifier field, then `check` over the whole component.
template <class T, class Check>
auto CheckedIdField(Guid T::*member, Check check) {
    return [member, check](T& c, const nlohmann::json& j, FieldContext&) {
        std::string error = IdNames::Read(j, c.*member);
        return error.empty() ? check(c) : error;
    };
}

}  // namespace

void RegisterUiKitComponents(ComponentRegistry& registry) {
    IdNames::AddTable<EventId>("EventId");
    IdNames::AddTable<QuestionId>("QuestionId");

    RegisterAnimationComponents(registry);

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
    UiBindings::Method<MySnapRect>("MySnapRect", "NextScreen", &MySnapRect::NextScreen);
    UiBindings::Method<MySnapRect>("MySnapRect", "PreviousScreen", &MySnapRect::PreviousScreen);

    // The payload is checked against the event once both are read, whichever comes first in
    // the file (the other one's default stands in until then), so a mismatch is reported as
    // the screen loads and not only when the button is clicked.
    registry.Register<EventButton>("EventButton")
        .Custom("EventId", CheckedIdField(&EventButton::EventId,
                                          [](const EventButton& b) {
                                              return EventButton::PayloadMismatch(b.EventId,
                                                                                  b.EventValue);
                                          }))
        .Custom("EventValue", CheckedIdField(&EventButton::EventValue, [](const EventButton& b) {
                    // Only what the value itself gets wrong: an event that no button can
                    // send is reported with the event.
                    if (b.EventValue.IsEmpty() ||
                        !EventButton::PayloadMismatch(b.EventId, Guid()).empty()) {
                        return std::string();
                    }
                    return EventButton::PayloadMismatch(b.EventId, b.EventValue);
                }));
    registry.Register<HideComponentButton>("HideComponentButton")
        .Field("Component", &HideComponentButton::Component);
    registry.Register<ShowComponentButton>("ShowComponentButton")
        .Field("Component", &ShowComponentButton::Component);
    registry.Register<HideOnLoad>("HideOnLoad");
    registry.Register<SeamlessBackground>("SeamlessBackground")
        .Field("TileSize", &SeamlessBackground::TileSize)
        .Field("StartPoint", &SeamlessBackground::StartPoint)
        .Field("Size", &SeamlessBackground::Size);
    registry.Register<UIToPointByEventMover>("UIToPointByEventMover")
        .Field("DestinationPoint", &UIToPointByEventMover::DestinationPoint)
        .Field("Velocity", &UIToPointByEventMover::Velocity)
        .Field("Accelerate", &UIToPointByEventMover::Accelerate)
        .Custom("StartEvent", IdField(&UIToPointByEventMover::StartEvent));
    registry.Register<DisableBackFace>("DisableBackFace");
}

}  // namespace tarn
