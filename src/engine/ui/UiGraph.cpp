/*
 * Flattens the canvases' object trees into a list in drawing order and answers hit tests from it.
 * The walk hands each object's clip down to its children, and a hit test reads the list backwards,
 * so drawing and touch agree on what is on top.
 */
#include "engine/ui/UiGraph.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace tarn {

namespace {

// No clip yet means `b` alone limits. Rectangles that do not meet give an empty one, not nullopt,
// which would mean unclipped: spans 0..10 and 20..30 give x0 = 20 and width max(0, 10 - 20) = 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) {
        return b;
    }
    float x0 = std::max(a->x, b.x);
    float y0 = std::max(a->y, b.y);
    float x1 = std::min(a->XMax(), b.XMax());
    float y1 = std::min(a->YMax(), b.YMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void Walk(GameObject* object, Canvas* canvas, std::optional<Rect> clip, std::vector<UiItem>& out) {
    // The object's own flag is enough, since the walk only gets here through active parents.
    if (!object->IsActiveSelf() || object->IsDestroyPending()) {
        return;
    }
    RectTransform* rt = object->GetComponent<RectTransform>();
    for (Graphic* g : object->GetComponents<Graphic>()) {
        if (!g->IsActiveAndEnabled() || rt == nullptr) {
            continue;
        }
        UiItem item;
        item.graphic = g;
        item.canvas = canvas;
        item.screenRect = rt->GetScreenRect();
        item.pixelScale = rt->GetPixelScale();
        item.clip = clip;
        out.push_back(item);
    }
    if (rt != nullptr) {
        if (RectMask* mask = object->GetComponent<RectMask>(); mask && mask->IsEnabled()) {
            // Set after the object's own graphics are listed, so a mask limits its children but
            // not itself; `clip` is a by-value copy, so siblings keep theirs.
            clip = Intersect(clip, rt->GetScreenRect());
        }
    }
    for (GameObject* child : object->GetChildren()) {
        // A canvas below this one is drawn as part of it.
        Walk(child, canvas, clip, out);
    }
}

}  // namespace

std::vector<UiItem> CollectUi(Scene& scene) {
    std::vector<UiItem> items;
    for (Canvas* canvas : Canvas::RootCanvases(scene)) {
        // Checks the parents above the canvas, which Walk never visits.
        if (canvas->GetGameObject()->IsActiveInHierarchy()) {
            Walk(canvas->GetGameObject(), canvas, std::nullopt, items);
        }
    }
    return items;
}

GameObject* RaycastUi(Vector2 screen, const std::vector<UiItem>& items) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget) {
            continue;
        }
        if (!it->screenRect.Contains(screen)) {
            continue;
        }
        if (it->clip && !it->clip->Contains(screen)) {
            continue;
        }
        return it->graphic->GetGameObject();
    }
    return nullptr;
}

bool IsUncovered(const GameObject& object, const std::vector<UiItem>& items) {
    if (object.IsDestroyed() || !object.IsActiveInHierarchy()) {
        return false;
    }
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (rt == nullptr) {
        return false;
    }
    // Climbs from the object hit, so a hit on a descendant counts as well.
    for (const GameObject* o = RaycastUi(rt->GetScreenRect().Center(), items); o != nullptr;
         o = o->GetParent()) {
        if (o == &object) {
            return true;
        }
    }
    return false;
}

bool IsUncovered(const GameObject& object) {
    Scene* scene = object.GetScene();
    // Collects the whole UI on each call; for many objects, collect once and use the other
    // overload.
    return scene != nullptr && IsUncovered(object, CollectUi(*scene));
}

}  // namespace tarn
