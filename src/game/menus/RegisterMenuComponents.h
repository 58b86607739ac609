#pragma once

namespace tarn {

class ComponentRegistry;

// The components of the menus and panels, the preferences manager, the sound manager, the
// music and the adverts, with the operations their screens bind to buttons.
void RegisterMenuComponents(ComponentRegistry& registry);

}  // namespace tarn
