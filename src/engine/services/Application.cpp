/*
 * Passes a quit request to the current engine, and does nothing when there is none.
 */
#include "engine/services/Application.h"

#include "engine/runtime/Engine.h"

namespace tarn {

void Application::Quit() {
    if (Engine* engine = Engine::Current()) {
        engine->Quit();
    }
}

}  // namespace tarn
