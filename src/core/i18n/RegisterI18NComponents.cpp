/*
 * Registers both localization components under their class names; FilePath is the one field
 * exposed by name, and I18NText exposes none.
 */
#include "core/i18n/RegisterI18NComponents.h"

#include "core/i18n/DefaultI18NInitializer.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarn {

void RegisterI18NComponents(ComponentRegistry& registry) {
    registry.Register<DefaultI18NInitializer>("DefaultI18NInitializer")
        .Field("FilePath", &DefaultI18NInitializer::FilePath);
    registry.Register<I18NText>("I18NText");
}

}  // namespace tarn
