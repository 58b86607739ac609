#pragma once

namespace tarn {

class ComponentRegistry;

// The level-building screen's components, and the play screen's way back to it.
void RegisterEditorComponents(ComponentRegistry& registry);

}  // namespace tarn
