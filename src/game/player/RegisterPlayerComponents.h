#pragma once

namespace tarn {

class ComponentRegistry;

// The player and its animation states, with their settings and enumerations as screen and template
// files write them.
void RegisterPlayerComponents(ComponentRegistry& registry);

}  // namespace tarn
