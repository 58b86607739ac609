/*
 * Measures the children of a layout group and places them from the top down. Enabled groups enlist
 * in a roster kept with their scene, and RebuildAll runs them by depth, because an inner group
 * reads the rectangle its outer group has just set. Preferred heights are found recursively
 * through nested groups, while each Rebuild places only direct children.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace tarn {

namespace {

// A scene's enabled layout groups.
struct LayoutGroupRoster {
    // Plain pointers, added by OnEnable and taken out by OnDisable.
    std::vector<VerticalLayoutGroup*> enabled;
};

// Counts the parents: 0 for a root object.
int Depth(const GameObject* o) {
    int d = 0;
    for (const GameObject* p = o->GetParent(); p != nullptr; p = p->GetParent()) {
        ++d;
    }
    return d;
}

// Horizontal and vertical placement of an alignment: 0, 0.5 or 1.
float AlignX(TextAlign a) {
    switch (a) {
        case TextAlign::UpperCenter:
        case TextAlign::MiddleCenter:
        case TextAlign::LowerCenter:
            return 0.5f;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float AlignY(TextAlign a) {
    switch (a) {
        case TextAlign::MiddleLeft:
        case TextAlign::MiddleCenter:
        case TextAlign::MiddleRight:
            return 0.5f;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

// The first source present decides: a layout element's preferred height, a nested group, then a
// graphic. -1 marks that none gave a size, and the current height is used. The minimum is applied
// last: preferred 30 with minimum 40 gives 40.
float PreferredHeight(RectTransform& element, float width) {
    LayoutElement* le = element.GetComponent<LayoutElement>();
    float h = -1.0f;
    if (le && le->preferredHeight >= 0) {
        h = le->preferredHeight;
    } else if (VerticalLayoutGroup* g = element.GetComponent<VerticalLayoutGroup>()) {
        // A nested group measures with its own current width, not with `width`.
        h = g->GetPreferredHeight();
    } else if (Graphic* gr = element.GetComponent<Graphic>()) {
        if (auto size = gr->GetPreferredSize(width)) {
            h = size->y;
        }
    }
    if (h < 0) {
        h = element.GetRect().height;
    }
    if (le && le->minHeight >= 0) {
        h = std::max(h, le->minHeight);
    }
    return h;
}

// Works like PreferredHeight, but a nested group is not asked for a width.
float PreferredWidth(RectTransform& element) {
    LayoutElement* le = element.GetComponent<LayoutElement>();
    float w = -1.0f;
    if (le && le->preferredWidth >= 0) {
        w = le->preferredWidth;
    } else if (Graphic* gr = element.GetComponent<Graphic>()) {
        if (auto size = gr->GetPreferredSize(0.0f)) {
            w = size->x;
        }
    }
    if (w < 0) {
        w = element.GetRect().width;
    }
    if (le && le->minWidth >= 0) {
        w = std::max(w, le->minWidth);
    }
    return w;
}

std::vector<RectTransform*> VerticalLayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (GameObject* child : GetGameObject()->GetChildren()) {
        if (!child->IsActiveSelf() || child->IsDestroyPending()) {
            continue;
        }
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (rt == nullptr) {
            continue;
        }
        LayoutElement* le = child->GetComponent<LayoutElement>();
        // A disabled layout element does not take its child out of the stack.
        if (le && le->ignoreLayout && le->IsEnabled()) {
            continue;
        }
        out.push_back(rt);
    }
    return out;
}

// With padding 5 and 5, children of 20 and 30 and spacing 4, the result is 10 + 20 + 4 + 30 = 64.
float VerticalLayoutGroup::GetPreferredHeight() const {
    RectTransform* own = GetComponent<RectTransform>();
    float inner = own ? own->GetRect().width - float(padding.left + padding.right) : 0.0f;
    std::vector<RectTransform*> children = LayoutChildren();
    float total = float(padding.top + padding.bottom);
    for (std::size_t i = 0; i < children.size(); ++i) {
        total += PreferredHeight(*children[i], inner);
        if (i > 0) {
            total += spacing;
        }
    }
    return total;
}

void VerticalLayoutGroup::Rebuild() {
    RectTransform* own = GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    Rect area = own->GetRect();
    float innerLeft = area.x + float(padding.left);
    float innerWidth = area.width - float(padding.left + padding.right);
    float innerHeight = area.height - float(padding.top + padding.bottom);
    std::vector<RectTransform*> children = LayoutChildren();
    // Must come before the arithmetic below: with no children, size() - 1 would wrap around and
    // the share of extra height would divide by zero.
    if (children.empty()) {
        return;
    }
    std::vector<float> heights;
    float total = 0.0f;
    for (RectTransform* child : children) {
        float h =
            childControlHeight ? PreferredHeight(*child, innerWidth) : child->GetRect().height;
        heights.push_back(h);
        total += h;
    }
    total += spacing * float(children.size() - 1);
    // Spare height is split equally, whatever the children's own heights: 100 inside, heights 20
    // and 30 and spacing 10 leave 40, so they become 40 and 50.
    if (childControlHeight && childForceExpandHeight && total < innerHeight) {
        float extra = (innerHeight - total) / float(children.size());
        for (float& h : heights) {
            h += extra;
        }
        total = innerHeight;
    }
    // The top edge of the first child, with y growing upward. A top of 100, padding 10, inner
    // height 80 and a stack of 60 start at 80 when centred. A stack that is too tall has no slack
    // to share, so it starts at the top and runs over the bottom.
    float y = area.YMax() - float(padding.top) -
              std::max(0.0f, innerHeight - total) * AlignY(childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        float w = child->GetRect().width;
        if (childControlWidth) {
            // A preferred width is capped at the inner width, so a controlled child does not stick
            // out sideways.
            w = childForceExpandWidth ? innerWidth : std::min(PreferredWidth(*child), innerWidth);
        }
        float x = innerLeft + (innerWidth - w) * AlignX(childAlignment);
        float h = heights[i];
        // The rectangle starts at its lower edge, hence y - h.
        child->SetRectInParent({x, y - h, w, h});
        y -= h + spacing;
    }
}

void VerticalLayoutGroup::RebuildAll(Scene& scene) {
    // Sorts a copy, so the roster keeps its order and may change while groups rebuild. The stable
    // sort leaves groups of equal depth in the order they were enabled.
    std::vector<VerticalLayoutGroup*> groups = scene.Shared<LayoutGroupRoster>().enabled;
    std::stable_sort(groups.begin(), groups.end(),
                     [](VerticalLayoutGroup* a, VerticalLayoutGroup* b) {
                         return Depth(a->GetGameObject()) < Depth(b->GetGameObject());
                     });
    for (VerticalLayoutGroup* g : groups) {
        g->Rebuild();
    }
}

void VerticalLayoutGroup::OnEnable() {
    GetScene()->Shared<LayoutGroupRoster>().enabled.push_back(this);
}

void VerticalLayoutGroup::OnDisable() {
    auto& list = GetScene()->Shared<LayoutGroupRoster>().enabled;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace tarn
