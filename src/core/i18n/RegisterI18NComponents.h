#pragma once

namespace tarn {

class ComponentRegistry;

// The localization components screens place: the initializer and the localized text.
void RegisterI18NComponents(ComponentRegistry& registry);

}  // namespace tarn
