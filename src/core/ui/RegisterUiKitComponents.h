#pragma once

namespace tarn {

class ComponentRegistry;

// The general screen components: the paged snap scroller, event, hide and show buttons,
// hide-on-load, the tiled background, the flying UI element, the double-sided mesh helper and
// every animation component (RegisterAnimationComponents). Identifier fields are written as
// "EventId.Entry" or "QuestionId.Entry" (see IdNames); tables of higher layers are added by
// their own registration.
void RegisterUiKitComponents(ComponentRegistry& registry);

}  // namespace tarn
