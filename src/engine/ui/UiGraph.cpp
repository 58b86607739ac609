/*
 * Turns the scene's widgets into a flat list in drawing order and answers point queries against
 * it. CollectUi finds the active root canvases, has Rebuild walk them again when the tree or the
 * canvas list differs from last time, then refreshes the rectangles and clips on every call. The
 * result lives in a UiShape shared through the scene, so a later call overwrites the list an
 * earlier one returned. RaycastUi and IsUncovered only read such a list.
 */
#include "engine/ui/UiGraph.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace tarn {

namespace {

// An empty `a` means no clip yet, so `b` passes unchanged. Rectangles that don't meet give zero
// size, not a negative one: x ranges 0 to 10 and 20 to 30 give x 20, width 0.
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

// A RectMask met on the way down: its clip is its own rectangle inside that of the mask
// above it (-1: none).
struct MaskNode {
    RectTransform* rect = nullptr;
    int above = -1;
};

// One drawn graphic of the kept list: what it is, under which canvas and masks.
struct GraphicNode {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    int mask = -1;
};

// The scene's UI as last worked out, and what it was worked out from.
struct UiShape {
    bool built = false;
    std::uint64_t treeVersion = 0;
    std::vector<Canvas*> canvases;
    std::vector<GraphicNode> graphics;
    std::vector<MaskNode> masks;
    std::vector<std::optional<Rect>> clips;  // per mask, this call's
    std::vector<UiItem> items;
};

// Testing each object's own active flag is enough, because CollectUi has dropped canvases inactive
// in the hierarchy and an inactive parent ends the descent. An object without a RectTransform adds
// nothing, but its children are still visited.
void Walk(GameObject* object, Canvas* canvas, int mask, UiShape& shape) {
    if (!object->IsActiveSelf() || object->IsDestroyPending()) {
        return;
    }
    RectTransform* rt = object->GetComponent<RectTransform>();
    if (rt != nullptr) {
        for (Graphic* g : object->GetComponents<Graphic>()) {
            if (g->IsActiveAndEnabled()) {
                shape.graphics.push_back({g, canvas, rt, mask});
            }
        }
        // The mask is added after the object's own graphics, so it clips only the descendants.
        // `mask` is a by-value parameter, so siblings of this object keep the outer one.
        if (RectMask* m = object->GetComponent<RectMask>(); m && m->IsEnabled()) {
            shape.masks.push_back({rt, mask});
            mask = int(shape.masks.size()) - 1;
        }
    }
    for (GameObject* child : object->GetChildren()) {
        // A canvas below this one is drawn as part of it.
        Walk(child, canvas, mask, shape);
    }
}

void Rebuild(UiShape& shape) {
    shape.graphics.clear();
    shape.masks.clear();
    for (Canvas* canvas : shape.canvases) {
        Walk(canvas->GetGameObject(), canvas, -1, shape);
    }
    shape.built = true;
}

}  // namespace

const std::vector<UiItem>& CollectUi(Scene& scene) {
    UiShape& shape = scene.Shared<UiShape>();
    std::vector<Canvas*> canvases = Canvas::RootCanvases(scene);
    std::erase_if(canvases,
                  [](const Canvas* c) { return !c->GetGameObject()->IsActiveInHierarchy(); });
    // Whatever Walk tests, such as active or enabled flags, has to change TreeVersion; otherwise
    // the kept list and its raw pointers go stale.
    if (!shape.built || shape.treeVersion != scene.TreeVersion() || canvases != shape.canvases) {
        shape.canvases = std::move(canvases);
        shape.treeVersion = scene.TreeVersion();
        Rebuild(shape);
    }
    // Masks come before the masks below them, so each one's clip is ready for those.
    shape.clips.resize(shape.masks.size());
    for (std::size_t i = 0; i < shape.masks.size(); ++i) {
        const MaskNode& m = shape.masks[i];
        shape.clips[i] = Intersect(m.above < 0 ? std::nullopt : shape.clips[std::size_t(m.above)],
                                   m.rect->GetScreenRect());
    }
    shape.items.resize(shape.graphics.size());
    for (std::size_t i = 0; i < shape.graphics.size(); ++i) {
        const GraphicNode& g = shape.graphics[i];
        UiItem& item = shape.items[i];
        item.graphic = g.graphic;
        item.canvas = g.canvas;
        item.screenRect = g.rect->GetScreenRect();
        item.pixelScale = g.rect->GetPixelScale();
        item.clip = g.mask < 0 ? std::nullopt : shape.clips[std::size_t(g.mask)];
    }
    return shape.items;
}

GameObject* RaycastUi(Vector2 screen, const std::vector<UiItem>& items) {
    // Runs backwards because later items are drawn on top. A graphic that isn't a raycast target
    // lets the point through to those beneath it.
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
    // Climbing from the hit accepts the object itself or a descendant. A sibling lying on top
    // leads up past the object, giving false, as does hitting nothing.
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
    return scene != nullptr && IsUncovered(object, CollectUi(*scene));
}

}  // namespace tarn
