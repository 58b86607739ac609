#pragma once

namespace tarn {

class ComponentRegistry;

// The cameras, with their settings and enumerations as screen and template files write them.
void RegisterCameraComponents(ComponentRegistry& registry);

}  // namespace tarn
