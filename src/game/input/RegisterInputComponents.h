#pragma once

namespace tarn {

class ComponentRegistry;

// The move buttons and the map viewing mode, with their settings and enumerations as screen and
// template files write them.
void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace tarn
