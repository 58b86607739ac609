#pragma once

namespace tarn {

class ComponentRegistry;

// The reusable UI components of the core, for screen files.
void RegisterCoreUiComponents(ComponentRegistry& registry);

}  // namespace tarn
