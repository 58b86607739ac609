#pragma once

namespace tarn {

class ComponentRegistry;

// The self-running animation components (blinks, pulses, spins, slides, scale-ins, movers),
// with their settings as screen files and templates write them.
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace tarn
