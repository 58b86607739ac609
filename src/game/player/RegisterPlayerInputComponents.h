#pragma once

namespace tarn {

class ComponentRegistry;

// The player, its move input, the map viewing mode and the cameras, with their settings and
// enumerations as screen and template files write them.
void RegisterPlayerInputComponents(ComponentRegistry& registry);

}  // namespace tarn
