#pragma once

namespace tarn {

class ComponentRegistry;

// Registers the map initializer, the test scene's initializer and the level-building
// screen's save and data-folder buttons.
void RegisterLevelComponents(ComponentRegistry& registry);

}  // namespace tarn
