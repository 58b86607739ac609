#pragma once

namespace tarn {

class ComponentRegistry;

// Registers every map object kind, the container, the coin counter, the key bar and the
// exit pointer, with their settings and enumerations, under their class names.
void RegisterMapComponents(ComponentRegistry& registry);

}  // namespace tarn
