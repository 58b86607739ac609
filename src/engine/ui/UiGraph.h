#pragma once

#include <optional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"

namespace tarn {

class Canvas;
class GameObject;
class Graphic;
class IRenderer;

// Something drawn over the whole UI (a focus frame), after every widget.
class IUiOverlay {
  public:
    virtual ~IUiOverlay() = default;
    virtual void DrawOverlay(IRenderer& renderer) = 0;
};
class Scene;

// One widget picture of the frame, in drawing order.
struct UiItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Rect screenRect;
    Vector2 pixelScale{1, 1};
    std::optional<Rect> clip;  // from the RectMasks above it
};

// The UI as it will be drawn: the enabled graphics of every active object under the root
// canvases, canvases in their order and each one's objects in hierarchy order (an object
// before its children). The last item that contains a point is the topmost there.
// The list is kept by the scene and holds until the next call for that scene. Which graphics
// it holds is worked out again only when the tree has changed (Scene::TreeVersion) or the
// canvases' order has; their rectangles and clips are read afresh on every call.
const std::vector<UiItem>& CollectUi(Scene& scene);

// The topmost object under a screen point whose graphic catches pointers (raycastTarget),
// inside its clips; null when there is none.
GameObject* RaycastUi(Vector2 screen, const std::vector<UiItem>& items);

// Whether a finger on the middle of the object's layout rectangle would touch it (or
// something inside it): it is shown, and nothing that catches pointers lies over it.
bool IsUncovered(const GameObject& object, const std::vector<UiItem>& items);
bool IsUncovered(const GameObject& object);

}  // namespace tarn
