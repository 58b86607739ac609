/*
 * Turns a scene's raw input into calls on UI components. Each pointer that goes down gets an entry
 * with a press target and a drag target, found by walking up from the picture hit to the first
 * object with a fitting handler. Moves start and feed a drag; the release brings pointer up,
 * perhaps a click, then the end of the drag. The list of items to pick from is cached and marked
 * invalid after presses, releases and wheel steps, whose handlers may change the UI. Keys and
 * typed text go to the focused input field.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/platform/Backend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tarn {

namespace {

// The event system that routes a scene's input.
struct UiRouting {
    UIEventSystem* live = nullptr;
};

bool Alive(const GameObject* o) {
    return o != nullptr && !o->IsDestroyed();
}

// The components of an object that take a kind of pointer event now.
template <class H>
std::vector<H*> HandlersOn(GameObject* object, bool needInteractable) {
    std::vector<H*> out;
    // A null or destroyed object yields an empty list, so callers may pass a missing target.
    if (!Alive(object) || !object->IsActiveInHierarchy()) {
        return out;
    }
    for (Component* c : object->GetAllComponents()) {
        H* h = dynamic_cast<H*>(c);
        if (h == nullptr || !c->IsActiveAndEnabled()) {
            continue;
        }
        // Releases pass false, so a widget made non-interactable while held is still told of them.
        if (needInteractable) {
            if (auto* s = dynamic_cast<Selectable*>(c); s && !s->IsInteractable()) {
                continue;
            }
        }
        out.push_back(h);
    }
    return out;
}

// The widget that takes a press at a picture: the picture's object or the nearest parent
// with a press or click handler.
GameObject* PressTarget(GameObject* hit) {
    for (GameObject* o = hit; o != nullptr; o = o->GetParent()) {
        if (!HandlersOn<IPointerDownHandler>(o, true).empty() ||
            !HandlersOn<IPointerClickHandler>(o, true).empty()) {
            return o;
        }
    }
    return nullptr;
}

// Searched apart from the press target, so a button inside a scroll area can take the press while
// the area waits for a drag.
GameObject* DragTarget(GameObject* hit) {
    for (GameObject* o = hit; o != nullptr; o = o->GetParent()) {
        if (!HandlersOn<IDragHandler>(o, true).empty()) {
            return o;
        }
    }
    return nullptr;
}

}  // namespace

UIEventSystem::UIEventSystem(Scene& scene)
    : _scene(scene), _previous(scene.Shared<UiRouting>().live) {
    // The newest system takes over the scene's input and remembers the one before it.
    scene.Shared<UiRouting>().live = this;
}

UIEventSystem::~UIEventSystem() {
    UIEventSystem*& live = _scene.Shared<UiRouting>().live;
    // Hands the input back only if this system still has it; otherwise a newer one keeps it.
    if (live == this) {
        live = _previous;
    }
}

UIEventSystem* UIEventSystem::Of(Scene& scene) {
    return scene.Shared<UiRouting>().live;
}

const std::vector<UiItem>& UIEventSystem::Items() {
    if (!_itemsValid) {
        VerticalLayoutGroup::RebuildAll(_scene);
        _items = CollectUi(_scene);
        _itemsValid = true;
    }
    return _items;
}

GameObject* UIEventSystem::Raycast(Vector2 screen) {
    // The UI may have changed since the last input, so this query collects the list afresh.
    _itemsValid = false;
    return RaycastUi(screen, Items());
}

GameObject* UIEventSystem::PressedObject(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.data.pressObject;
}

// Drops the pointers without calling their handlers: no release, click or end of drag follows for
// them.
void UIEventSystem::Reset() {
    _pointers.clear();
    _hovered = nullptr;
    _items.clear();
    _itemsValid = false;
}

void UIEventSystem::HandleInput(const std::vector<InputEvent>& events) {
    _itemsValid = false;
    for (const InputEvent& e : events) {
        HandleEvent(e);
    }
    // Read after the events, so a press in the same batch decides which field gets the text.
    std::string typed = Backend::Platform().TakeTypedText();
    if (!typed.empty()) {
        if (InputField* field = InputField::Focused(_scene)) {
            field->TypeText(typed);
        }
    }
}

void UIEventSystem::HandleEvent(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::PointerDown:
            PointerDown(event);
            break;
        case InputEventType::PointerMove:
            PointerMove(event);
            break;
        case InputEventType::PointerUp:
            PointerUp(event);
            break;
        case InputEventType::Wheel:
            Wheel(event);
            break;
        case InputEventType::KeyDown:
            if (InputField* field = InputField::Focused(_scene)) {
                field->HandleKey(event.key);
            }
            break;
        default:
            break;
    }
}

void UIEventSystem::PointerDown(const InputEvent& event) {
    if (_pointers.count(event.pointerId) != 0) {
        return;  // already down (a second mouse button): the first press goes on
    }
    GameObject* hit = RaycastUi(event.position, Items());
    Pointer p;
    p.data.pointerId = event.pointerId;
    p.data.button = event.button;
    p.data.position = event.position;
    p.data.pressPosition = event.position;
    p.data.pressObject = PressTarget(hit);
    p.dragObject = DragTarget(hit);

    // A press anywhere but on the text field that has the keyboard ends its entry.
    if (InputField* field = InputField::Focused(_scene);
        field && field->GetGameObject() != p.data.pressObject) {
        field->Unfocus();
    }
    // Stored before the handlers run, so PressedObject already answers for this pointer. They get
    // a copy of the data, which stays whole even if the entry is removed meanwhile.
    Pointer& stored = _pointers[event.pointerId] = p;
    PointerEventData data = stored.data;
    for (IPointerDownHandler* h : HandlersOn<IPointerDownHandler>(data.pressObject, true)) {
        h->OnPointerDown(data);
    }
    for (IDragHandler* h : HandlersOn<IDragHandler>(p.dragObject, true)) {
        h->OnPotentialDrag(data);
    }
    _itemsValid = false;
}

void UIEventSystem::Hover(GameObject* object) {
    if (object == _hovered) {
        return;
    }
    // Leaving clears the highlight even on widgets that are no longer interactable; entering sets
    // it only on those that are.
    if (Alive(_hovered)) {
        for (Component* c : _hovered->GetAllComponents()) {
            if (auto* s = dynamic_cast<Selectable*>(c)) {
                s->SetHovered(false);
            }
        }
    }
    _hovered = object;
    for (Selectable* s : HandlersOn<Selectable>(object, true)) {
        s->SetHovered(true);
    }
}

void UIEventSystem::PointerMove(const InputEvent& event) {
    // Only pointer 0 hovers, and it does so whether or not it is down.
    if (event.pointerId == 0) {
        Hover(PressTarget(RaycastUi(event.position, Items())));
    }
    auto it = _pointers.find(event.pointerId);
    if (it == _pointers.end()) {
        return;
    }
    Pointer& p = it->second;
    p.data.delta = event.position - p.data.position;
    p.data.position = event.position;
    if (!p.data.dragging && Alive(p.dragObject)) {
        // Measured from the press, not from the last move, so slow drags count: three moves of 4
        // in a line make 12.
        Vector2 moved = event.position - p.data.pressPosition;
        if (moved.Length() >= dragThreshold) {
            p.data.dragging = true;
            // An object that takes both press and drag stays pressed through the drag; PointerUp
            // then releases it without a click.
            if (p.data.pressObject && p.data.pressObject != p.dragObject) {
                // The drag takes the pointer: the pressed widget is let go without a click.
                GameObject* released = p.data.pressObject;
                p.data.pressObject = nullptr;
                PointerEventData data = p.data;
                for (IPointerUpHandler* h : HandlersOn<IPointerUpHandler>(released, false)) {
                    h->OnPointerUp(data);
                }
            }
            PointerEventData data = p.data;
            for (IDragHandler* h : HandlersOn<IDragHandler>(p.dragObject, true)) {
                h->OnBeginDrag(data);
            }
        }
    }
    // Handlers can change `_pointers`, so the entry is looked up again. The move that starts a
    // drag also delivers its first OnDrag.
    auto again = _pointers.find(event.pointerId);
    if (again != _pointers.end() && again->second.data.dragging) {
        PointerEventData data = again->second.data;
        for (IDragHandler* h : HandlersOn<IDragHandler>(again->second.dragObject, true)) {
            h->OnDrag(data);
        }
    }
}

void UIEventSystem::PointerUp(const InputEvent& event) {
    auto it = _pointers.find(event.pointerId);
    if (it == _pointers.end()) {
        return;
    }
    // Copied out and erased before the handlers run, so during a click PressedObject returns null
    // and the pointer id is free again.
    Pointer p = it->second;
    _pointers.erase(it);
    p.data.delta = event.position - p.data.position;
    p.data.position = event.position;
    PointerEventData data = p.data;
    if (Alive(data.pressObject)) {
        for (IPointerUpHandler* h : HandlersOn<IPointerUpHandler>(data.pressObject, false)) {
            h->OnPointerUp(data);
        }
        // The release handlers may have changed the UI, so the click test picks again from a fresh
        // list.
        _itemsValid = false;
        GameObject* over = PressTarget(RaycastUi(event.position, Items()));
        // Comparing targets instead of pictures lets a press on a button's label and a release on
        // its background still count as a click.
        if (over == data.pressObject && !data.dragging) {
            for (IPointerClickHandler* h : HandlersOn<IPointerClickHandler>(over, true)) {
                h->OnPointerClick(data);
            }
        }
    }
    if (data.dragging && Alive(p.dragObject)) {
        for (IDragHandler* h : HandlersOn<IDragHandler>(p.dragObject, true)) {
            h->OnEndDrag(data);
        }
    }
    _itemsValid = false;
}

void UIEventSystem::Wheel(const InputEvent& event) {
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = event.position;
    for (GameObject* o = RaycastUi(event.position, Items()); o != nullptr; o = o->GetParent()) {
        // The nearest object with a scroll handler takes the step alone, so an inner scroll area
        // keeps it from an outer one.
        std::vector<IScrollHandler*> handlers = HandlersOn<IScrollHandler>(o, true);
        if (!handlers.empty()) {
            for (IScrollHandler* h : handlers) {
                h->OnScroll(data, event.wheel);
            }
            break;
        }
    }
    _itemsValid = false;
}

}  // namespace tarn
