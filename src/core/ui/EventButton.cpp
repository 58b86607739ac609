/*
 * Sends an identifier event on each button click, and separately judges whether an event's
 * declared payload fits that. The payload table is built at compile time from the event list, and
 * PayloadMismatch looks events up in it by position. Clicks go straight to the bus without
 * consulting that check.
 */
#include "core/ui/EventButton.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>

#include "core/messaging/EventId.h"

#include "core/messaging/KelEventSystem.h"
#include "engine/ui/Button.h"

namespace tarn {

namespace {

// What each event of the game's table carries, in the table's order.
struct DeclaredPayload {
    std::string_view type;
    bool nothing = false;
    bool identifier = false;
};

#define TARN_DECLARED_PAYLOAD(name, payload) \
    DeclaredPayload{#payload, std::is_void_v<payload>, std::is_same_v<payload, Guid>},
// Entry i must describe the event at Ids()[i] and Names[i], since one index serves all three; the
// assertion below compares only the counts, not the order.
constexpr std::array kDeclaredPayloads{TARN_EVENT_IDS(TARN_DECLARED_PAYLOAD)};
#undef TARN_DECLARED_PAYLOAD
static_assert(kDeclaredPayloads.size() == tarn::EventId::Count);

}  // namespace

std::string EventButton::PayloadMismatch(const Guid& event, const Guid& value) {
    // Qualified because the member EventId hides the namespace's EventId inside this class.
    const auto& ids = tarn::EventId::Ids();
    const auto at = std::find(ids.begin(), ids.end(), event);
    if (event.IsEmpty() || at == ids.end()) {
        return "";
    }
    const std::size_t index = std::size_t(at - ids.begin());
    const DeclaredPayload& declared = kDeclaredPayloads[index];
    const std::string name = "EventId." + std::string(tarn::EventId::Names[index]);
    if (declared.identifier) {
        return "";
    }
    if (declared.nothing) {
        // An empty EventValue counts as sending nothing, so it suits an event declared void.
        if (value.IsEmpty()) {
            return "";
        }
        return name + " carries no payload (expected: none), but EventValue gives it an identifier";
    }
    return name + " carries a " + std::string(declared.type) +
           " (expected: " + std::string(declared.type) +
           "), which a button cannot send: it sends the identifier of EventValue";
}

void EventButton::OnFirstFrame() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.Add(Delegate<void()>::Bind<&EventButton::OnClick>(this));
    }
}

void EventButton::OnClick() {
    // Both members are read at click time, so later changes to them take effect.
    KelEventSystem::Instance().SendEvent(AnyEvent(EventId), Value(EventValue));
}

}  // namespace tarn
