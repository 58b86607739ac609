/*
 * Ends a playtest and goes back to the level editor, at once on Escape or after a delay once the
 * player has won or died. OnOutcome only sets a flag; OnFrame does the waiting and the return.
 */
#include "game/editor/EditorReturn.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Time.h"
#include "game/editor/LevelEditor.h"

namespace tarn {

void EditorReturn::OnCreate() {
    if (!LevelEditor::IsPlaytesting()) {
        return;
    }
    KelEventSystem& bus = KelEventSystem::Instance();
    bus.AddEventConsumer(EventId::GoToWinState, Event::Bind<&EditorReturn::OnOutcome>(this));
    bus.AddEventConsumer(EventId::PlayerDie, Event::Bind<&EditorReturn::OnOutcome>(this));
}

void EditorReturn::OnOutcome(const Value&) {
    _over = true;
}

void EditorReturn::OnFrame() {
    if (!LevelEditor::IsPlaytesting()) {
        return;
    }
    Engine* engine = GetScene()->GetEngine();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        LevelEditor::ReturnFromPlay(*engine);
        // Leaves early so that the countdown below cannot ask for a second return in the same
        // frame.
        return;
    }
    if (_over) {
        // Unscaled time keeps the countdown running even when game time is slowed or paused.
        _waited += Time::UnscaledDeltaTime();
        if (_waited >= ReturnDelay) {
            LevelEditor::ReturnFromPlay(*engine);
        }
    }
}

}  // namespace tarn
