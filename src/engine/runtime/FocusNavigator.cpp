#include "engine/runtime/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/backend/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tarn {

namespace {

const Color kFrameColor{0.933f, 0.769f, 0.345f, 1.0f};  // the menus' gold
const Color kFrameShadow{0.047f, 0.031f, 0.063f, 0.85f};

bool IsPointerFromUser(const InputEvent& e) {
    // The keys' own pointers (ours, the on-screen controls') are not the mouse or a finger.
    return e.pointerId < kFirstPointerOfKeys;
}

// Reading order: rows from the top, and along a row from the left. Centres within a few
// pixels of height count as one row.
bool ReadsBefore(const Rect& a, const Rect& b) {
    // Heights are rounded to a fixed grid instead of compared by their gap, which keeps the order
    // consistent for sorting. Centres at 97 and 99 both give row 12; one at 110 gives 14 and, as y
    // grows upwards, reads first.
    const float ay = std::round(a.Center().y / 8.0f);
    const float by = std::round(b.Center().y / 8.0f);
    if (ay != by) {
        return ay > by;
    }
    return a.Center().x < b.Center().x;
}

}  // namespace

FocusNavigator::FocusNavigator(Engine& engine, IInputSource& source)
    : _engine(engine), _source(source) {
    // The old screen's objects are gone by now, so pointers to them are dropped. Forgetting the
    // held key means that letting it go later sends no pointer-up into the new screen. The hook
    // captures `this`, so the destructor has to remove it.
    _screenHook = _engine.AddScreenBuildHook([this](const std::string&) {
        _focused = nullptr;
        _candidates.clear();
        _pressKey = KeyCode::Unknown;
    });
}

FocusNavigator::~FocusNavigator() {
    _engine.RemoveScreenBuildHook(_screenHook);
}

void FocusNavigator::Collect() {
    _candidates.clear();
    // Layout is brought up to date first, since the rectangles read below decide both the order
    // and the moves.
    VerticalLayoutGroup::RebuildAll(_engine.GetScene());
    _items = CollectUi(_engine.GetScene());
    std::set<const GameObject*> seen;
    for (const UiItem& item : _items) {
        GameObject* object = item.graphic->GetGameObject();
        auto* button = object->GetComponent<Button>();
        // An object can appear once for each of its graphics; `seen` lets it in as a candidate
        // once.
        if (button == nullptr || !button->IsInteractable() || !seen.insert(object).second) {
            continue;
        }
        // Only what a finger on its middle would press: shown, inside its clip, on top.
        if (!IsUncovered(*object, _items)) {
            continue;
        }
        _candidates.push_back(
            {object, button, object->GetComponent<RectTransform>()->GetScreenRect()});
    }
    // Step walks this order. Buttons with equal keys stay in the order CollectUi gave them.
    std::stable_sort(
        _candidates.begin(), _candidates.end(),
        [](const Candidate& a, const Candidate& b) { return ReadsBefore(a.rect, b.rect); });
}

const FocusNavigator::Candidate* FocusNavigator::Find(const GameObject* object) const {
    // Compares addresses without following `object`, so Keep can ask about a button that has since
    // been destroyed. The result points into _candidates and is good until the next Collect.
    for (const Candidate& c : _candidates) {
        if (c.object == object) {
            return &c;
        }
    }
    return nullptr;
}

const FocusNavigator::Candidate* FocusNavigator::Preferred() const {
    const Candidate* best = nullptr;
    // Starting at -1 lets priority 0 win and leaves negative ones out. On a tie the first in
    // reading order stays.
    int bestPriority = -1;
    for (const Candidate& c : _candidates) {
        for (Component* component : c.object->GetAllComponents()) {
            auto* preference = dynamic_cast<IFocusPreference*>(component);
            if (preference == nullptr || !component->IsActiveAndEnabled()) {
                continue;
            }
            if (int p = preference->FocusPriority(); p > bestPriority) {
                bestPriority = p;
                best = &c;
            }
        }
    }
    return best;
}

GameObject* FocusNavigator::Focused() {
    return _focused;
}

void FocusNavigator::Keep() {
    if (_focused != nullptr && Find(_focused) != nullptr) {
        return;
    }
    const Candidate* preferred = Preferred();
    // With no preferred button the focus becomes null, and the next arrow or Tab picks one through
    // Step.
    _focused = preferred ? preferred->object : nullptr;
}

void FocusNavigator::Step(int by) {
    if (_candidates.empty()) {
        return;
    }
    const int n = int(_candidates.size());
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (_candidates[i].object == _focused) {
            at = i;
        }
    }
    // Without a current focus, going forward starts at the first button and going back at the
    // last. The double remainder wraps negatives: with 4 buttons, from 0 by -1 gives -1, then 3.
    at = at < 0 ? (by > 0 ? 0 : n - 1) : ((at + by) % n + n) % n;
    _focused = _candidates[at].object;
}

void FocusNavigator::Move(KeyCode key) {
    const Candidate* from = Find(_focused);
    if (from == nullptr) {
        Step(1);  // the first arrow only shows where the focus is
        return;
    }
    Vector2 way;
    switch (key) {
        case KeyCode::Left:
            way = {-1, 0};
            break;
        case KeyCode::Right:
            way = {1, 0};
            break;
        case KeyCode::Up:
            way = {0, 1};
            break;
        default:
            way = {0, -1};
            break;
    }
    // The nearest button that way, sideways distance counting double; sideways by edges rather
    // than centres, so that a wide button right below a small one is "below" it.
    const Rect& a = from->rect;
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : _candidates) {
        if (c.object == _focused) {
            continue;
        }
        const Rect& b = c.rect;
        float along = 0, gapAcross = 0;
        if (way.x != 0) {
            along = way.x > 0 ? b.Center().x - a.Center().x : a.Center().x - b.Center().x;
            // The gap is zero when the two spans overlap and otherwise the distance between the
            // facing edges. In the vertical case below, a button spanning x 100 to 140 over one
            // spanning 0 to 300 gives max(0, -140, -200) = 0.
            gapAcross = std::max({0.0f, b.y - a.YMax(), a.y - b.YMax()});
        } else {
            along = way.y > 0 ? b.Center().y - a.Center().y : a.Center().y - b.Center().y;
            gapAcross = std::max({0.0f, b.x - a.XMax(), a.x - b.XMax()});
        }
        // Ahead, and no further to the side than ahead (within 45 degrees, edge to edge).
        if (along <= 1.0f || gapAcross > along) {
            continue;
        }
        // A button 100 ahead with no gap scores 100 and beats one 60 ahead with a gap of 30, which
        // scores 120. On a tie the earlier candidate stays.
        const float score = along + 2.0f * gapAcross;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    // With nothing ahead the focus stays where it is; arrows do not wrap around as Tab does.
    if (best != nullptr) {
        _focused = best->object;
    }
}

void FocusNavigator::Press(std::vector<InputEvent>& out) {
    const Candidate* c = Find(_focused);
    if (c == nullptr) {
        return;
    }
    // The point is stored so that the pointer-up lands where the pointer-down did, even if the
    // focus or the button moves while the key is held.
    _pressAt = c->rect.Center();
    out.push_back(InputEvent::PointerDown(_pressAt, kFocusPointer));
}

void FocusNavigator::Release(std::vector<InputEvent>& out) {
    out.push_back(InputEvent::PointerUp(_pressAt, kFocusPointer));
    _pressKey = KeyCode::Unknown;
}

void FocusNavigator::Poll(std::vector<InputEvent>& out) {
    _incoming.clear();
    _source.Poll(_incoming);
    GameObject* const focusedBefore = _focused;
    Collect();
    Keep();
    for (const InputEvent& e : _incoming) {
        out.push_back(e);
        if (e.type == InputEventType::PointerDown || e.type == InputEventType::PointerMove) {
            if (IsPointerFromUser(e)) {
                _keyMode = false;
            }
            continue;
        }
        if (e.key == KeyCode::Shift) {
            _shift = e.type == InputEventType::KeyDown;
            continue;
        }
        if (e.type == InputEventType::KeyUp) {
            if (e.key == _pressKey) {
                Release(out);
            }
            continue;
        }
        if (e.type != InputEventType::KeyDown || e.taken ||
            InputField::Focused(_engine.GetScene()) != nullptr) {
            continue;
        }
        switch (e.key) {
            case KeyCode::Left:
            case KeyCode::Right:
            case KeyCode::Up:
            case KeyCode::Down:
                if (!_engine.GetScene().Shared<FocusRules>().arrowsMoveFocus) {
                    break;
                }
                if (_keyMode) {
                    Move(e.key);
                }
                _keyMode = true;
                if (_focused == nullptr) {
                    Step(1);
                }
                break;
            case KeyCode::Tab:
                if (_keyMode || _focused == nullptr) {
                    Step(_shift ? -1 : 1);
                }
                _keyMode = true;
                break;
            case KeyCode::Enter:
            case KeyCode::Space:
                _keyMode = true;
                if (_pressKey == KeyCode::Unknown && _focused != nullptr) {
                    _pressKey = e.key;
                    Press(out);
                }
                break;
            case KeyCode::Escape:
                _keyMode = true;  // the back key shows where the focus lands
                break;
            default:
                break;
        }
    }
    if (_focused != focusedBefore) {
        Reveal();
    }
}

void FocusNavigator::Reveal() {
    if (_focused == nullptr || !_keyMode) {
        return;
    }
    // In a list (a scroll area that scrolls up and down only), the row of the focused button
    // (the child of the list's content it stands in) is brought into view with its own height
    // to spare, so that the next row is there for the arrows.
    for (GameObject* o = _focused->GetParent(); o != nullptr; o = o->GetParent()) {
        auto* area = o->GetComponent<ScrollArea>();
        if (area == nullptr) {
            continue;
        }
        if (!area->vertical || area->horizontal || area->content == nullptr) {
            return;  // a pager, or no list
        }
        GameObject* content = area->content->GetGameObject();
        GameObject* row = _focused;
        while (row != nullptr && row->GetParent() != content) {
            row = row->GetParent();
        }
        if (auto* rect = row != nullptr ? row->GetComponent<RectTransform>() : nullptr) {
            const Rect r = rect->GetCanvasRect();
            area->Reveal(r, r.height);
        }
        return;
    }
}

void FocusNavigator::DrawOverlay(IRenderer& renderer) {
    if (!FrameShown()) {
        return;
    }
    // The button may have gone at the end of the frame: it is looked for among the widgets
    // drawn now, and framed where it is now (so the frame follows a page that glides).
    RectTransform* rt = nullptr;
    for (const UiItem& item : CollectUi(_engine.GetScene())) {
        if (item.graphic->GetGameObject() == _focused) {
            // _focused is followed here because it has just been matched against a live widget;
            // before that it may point to a destroyed object.
            rt = _focused->GetComponent<RectTransform>();
            break;
        }
    }
    if (rt == nullptr) {
        return;
    }
    const Rect r = rt->GetScreenRect();
    const Vector2 scale = rt->GetPixelScale();
    // Thickness and gap follow the pixel scale but stay at least 2: a scale of 1 gives 4 and 6,
    // and 0.25 gives 2 and 2.
    const float t = std::max(2.0f, std::round(4.0f * scale.y));
    const float gap = std::max(2.0f, std::round(6.0f * scale.y));
    // The side strips leave out the corners, which the top and bottom strips already cover; drawn
    // twice, the translucent shadow would be darker there.
    auto frame = [&renderer](Rect box, float width, const Color& color) {
        renderer.FillRect({{box.x, box.y, box.width, width}, color});
        renderer.FillRect({{box.x, box.YMax() - width, box.width, width}, color});
        renderer.FillRect({{box.x, box.y + width, width, box.height - 2 * width}, color});
        renderer.FillRect(
            {{box.XMax() - width, box.y + width, width, box.height - 2 * width}, color});
    };
    const Rect outer(r.x - gap - t, r.y - gap - t, r.width + 2 * (gap + t),
                     r.height + 2 * (gap + t));
    // The shadow starts 1 pixel further out and is 2 wider than the gold frame drawn over it, so a
    // 1-pixel dark edge shows on both sides.
    frame({outer.x - 1, outer.y - 1, outer.width + 2, outer.height + 2}, t + 2, kFrameShadow);
    frame(outer, t, kFrameColor);
}

}  // namespace tarn
