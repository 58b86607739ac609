#include "game/map/LevelAim.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGraph.h"
#include "game/map/DoorObject.h"

namespace tarn {

namespace {

constexpr float kRadToDeg = 57.29577951f;
constexpr float kDegToRad = 0.017453292f;
// How far past a control's edge the pointer is drawn in, so that rounding never leaves the
// two just overlapping.
constexpr float kClearance = 1e-3f;

// The z part of the 3D cross product; it is zero when the vectors are parallel or either has no
// length.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether segment p→p+r and segment q→q+s share a point; `t` is where along p→p+r.
// Parallel segments never cross.
bool SegmentsCross(Vector2 p, Vector2 r, Vector2 q, Vector2 s, float& t) {
    // Solves p + r*t = q + s*u. Crossing both sides with s removes u and gives t; crossing with r
    // removes t and gives u. A zero denominator also covers a door exactly at the view's centre,
    // where r has no length. In that case t is left untouched.
    float denom = Cross(r, s);
    if (denom == 0.0f) {
        return false;
    }
    Vector2 qp = q - p;
    t = Cross(qp, s) / denom;
    float u = Cross(qp, r) / denom;
    // Both ends count as part of a segment, so a line through a corner meets two edges.
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

float Clamp(float v, float lo, float hi) {
    if (v < lo) {
        return lo;
    }
    if (v > hi) {
        return hi;
    }
    return v;
}

float AngleOf(Vector2 v) {
    return std::atan2(v.y, v.x) * kRadToDeg;
}

// The box that encloses a w x h picture turned by `angle` degrees.
Vector2 TurnedSize(Vector2 size, float angle) {
    const float c = std::fabs(std::cos(angle * kDegToRad));
    const float s = std::fabs(std::sin(angle * kDegToRad));
    return {size.x * c + size.y * s, size.x * s + size.y * c};
}

// Along one axis: the part (lo, hi) of the line from + t * delta, t in all reals, where the
// coordinate lies strictly between min and max.
bool Slab(float from, float delta, float min, float max, float& lo, float& hi) {
    if (delta == 0.0f) {
        if (from <= min || from >= max) {
            return false;
        }
        lo = -std::numeric_limits<float>::infinity();
        hi = std::numeric_limits<float>::infinity();
        return true;
    }
    float a = (min - from) / delta;
    float b = (max - from) / delta;
    lo = std::min(a, b);
    hi = std::max(a, b);
    return true;
}

// Moves a box of half size `half` at `from` along the way to `towards` (a fraction of that
// way, 0 to 1) by as little as takes it off every rectangle of `keepClear`. Where even
// `towards` is covered it stays at `from`.
Vector2 DrawClear(Vector2 from, Vector2 towards, Vector2 half, const std::vector<Rect>& keepClear) {
    const Vector2 way = towards - from;
    float t = 0.0f;
    // Each pass moves past one covering rectangle; a rectangle once passed is never met
    // again on the same line, so there are at most as many passes as rectangles.
    for (std::size_t pass = 0; pass <= keepClear.size(); ++pass) {
        bool moved = false;
        for (const Rect& r : keepClear) {
            float xLo, xHi, yLo, yHi;
            if (!Slab(from.x, way.x, r.XMin() - half.x, r.XMax() + half.x, xLo, xHi) ||
                !Slab(from.y, way.y, r.YMin() - half.y, r.YMax() + half.y, yLo, yHi)) {
                continue;
            }
            const float lo = std::max(xLo, yLo);
            const float hi = std::min(xHi, yHi);
            if (lo < hi && lo <= t && t < hi) {
                t = hi + kClearance / std::max(1e-6f, std::hypot(way.x, way.y));
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
    return t <= 1.0f ? from + way * t : from;
}

}  // namespace

std::optional<Vector2> LevelAim::PlaceOnViewEdge(const Rect& view, Vector2 center, Vector2 door,
                                                 Vector2 objectSize) {
    const float minX = view.XMin();
    const float minY = view.YMin();
    const float maxX = view.XMax();
    const float maxY = view.YMax();
    const float halfW = objectSize.x / 2.0f;
    const float halfH = objectSize.y / 2.0f;
    const Vector2 r = door - center;

    // Each edge with the way into the view from it: the object is moved in by half its size
    // that way and kept inside along the edge.
    struct EdgeLine {
        Vector2 inwards;
        Vector2 from;
        Vector2 to;
    };
    // The order matters: where the segment leaves through a corner, the later edge wins.
    const EdgeLine edges[] = {
        {{0, -1}, {minX, maxY}, {maxX, maxY}},  // top
        {{1, 0}, {minX, minY}, {minX, maxY}},   // left
        {{-1, 0}, {maxX, minY}, {maxX, maxY}},  // right
        {{0, 1}, {minX, minY}, {maxX, minY}},   // bottom
    };

    std::optional<Vector2> result;
    for (const EdgeLine& e : edges) {
        float t = 0.0f;
        if (!SegmentsCross(center, r, e.from, e.to - e.from, t)) {
            continue;
        }
        Vector2 p = center + r * t;
        if (e.inwards.x == 0) {
            p.y += e.inwards.y * halfH;
            p.x = Clamp(p.x, minX + halfW, maxX - halfW);
        } else {
            p.x += e.inwards.x * halfW;
            p.y = Clamp(p.y, minY + halfH, maxY - halfH);
        }
        result = p;
    }
    return result;
}

std::optional<LevelAim::Placement> LevelAim::Place(const Rect& view, Vector2 door,
                                                   Vector2 objectSize,
                                                   const std::vector<Rect>& keepClear) {
    const Vector2 center = view.Center();
    // Turned first the way from the view's centre, then the way from where it stands, so that
    // a pointer kept off a corner or drawn in off a control still has its tip to the door.
    // Its place depends a little on its turn (the turned box), so the two settle in turns.
    float angle = AngleOf(door - center);
    Vector2 at;
    for (int round = 0; round < 8; ++round) {
        const Vector2 size = TurnedSize(objectSize, angle);
        std::optional<Vector2> edge = PlaceOnViewEdge(view, center, door, size);
        if (!edge) {
            return std::nullopt;
        }
        at = DrawClear(*edge, center, size * 0.5f, keepClear);
        const float before = angle;
        if (door.x != at.x || door.y != at.y) {
            angle = AngleOf(door - at);
        }
        if (std::fabs(angle - before) < 1e-4f) {
            break;
        }
    }
    // What is left of the last turn's change of size must not take a corner off the view.
    const Vector2 half = TurnedSize(objectSize, angle) * 0.5f;
    at.x = Clamp(at.x, view.XMin() + half.x, view.XMax() - half.x);
    at.y = Clamp(at.y, view.YMin() + half.y, view.YMax() - half.y);
    return Placement{at, angle};
}

std::vector<Rect> LevelAim::ControlsInWorld(const Camera& onCamera) {
    std::vector<Rect> controls;
    Scene* scene = onCamera.GetScene();
    if (scene == nullptr) {
        return controls;
    }
    for (const UiItem& item : CollectUi(*scene)) {
        auto* control = item.graphic->GetGameObject()->GetComponent<Selectable>();
        if (control == nullptr || !control->IsActiveAndEnabled()) {
            continue;
        }
        const Rect& s = item.screenRect;
        Vector3 a = onCamera.ScreenToWorldPoint({s.XMin(), s.YMin(), 0.0f});
        Vector3 b = onCamera.ScreenToWorldPoint({s.XMax(), s.YMax(), 0.0f});
        controls.push_back(Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                            {std::max(a.x, b.x), std::max(a.y, b.y)}));
    }
    return controls;
}

void LevelAim::OnCreate() {
    // Listening from creation, not from the first frame, so the pointer sees the door's
    // registration whichever of the two the engine starts first.
    KelEventSystem& events = KelEventSystem::Instance();
    events.AddEventConsumer<&LevelAim::AllCoinsFoundHandler>(EventId::AllCoinsFound, this);
    events.AddEventConsumer<&LevelAim::RegisterMapObjectHandler>(EventId::RegisterMapObject, this);
}

void LevelAim::OnFirstFrame() {
    if (auto* picture = GetComponent<SpriteRenderer>()) {
        Vector3 size = picture->GetBounds().size;
        _objectSize = {size.x, size.y};
    }
    // After every component's frame, whatever order they ran in: the cameras have moved to
    // the player's new position (or panned over the map) by then. The work keeps running
    // while the pointer's own object is switched off.
    if (Engine* engine = GetScene()->GetEngine(); engine != nullptr && _endOfFrameHook == 0) {
        _endOfFrameHook = engine->AddEndOfFrameHook([this] { LevelAimCalculate(); });
    }
    GetGameObject()->SetActive(false);
}

void LevelAim::OnDestroy() {
    if (_endOfFrameHook != 0) {
        if (Engine* engine = GetScene()->GetEngine()) {
            engine->RemoveEndOfFrameHook(_endOfFrameHook);
        }
        _endOfFrameHook = 0;
    }
}

void LevelAim::AllCoinsFoundHandler() {
    _renderLevelAim = true;
}

void LevelAim::RegisterMapObjectHandler(IMapObject* object) {
    auto* door = AsKind<DoorObject>(object);
    if (door == nullptr) {
        return;
    }
    GameObject* open = door->GetGameObject()->FindChild(DoorObject::OpenDoorChildName);
    _doorObjectRenderer = open != nullptr ? open->GetComponent<SpriteRenderer>() : nullptr;
}

void LevelAim::LevelAimCalculate() {
    GameObject* self = GetGameObject();
    if (_doorObjectRenderer == nullptr || _doorObjectRenderer->IsVisible() || !_renderLevelAim ||
        camera == nullptr) {
        self->SetActive(false);
        return;
    }
    // The view as the camera draws it: its viewport may be fitted to a shape other than the
    // window's, with bars beside or above it.
    Vector3 d = _doorObjectRenderer->GetTransform().GetPosition();
    std::optional<Placement> p =
        Place(camera->OrthographicViewRect(), {d.x, d.y}, _objectSize, ControlsInWorld(*camera));
    if (!p) {
        // The door is not drawn although it lies in the view: there is no edge to point at.
        self->SetActive(false);
        return;
    }
    self->SetActive(true);
    Transform& t = GetTransform();
    Vector3 own = t.GetPosition();
    t.SetPosition({p->position.x, p->position.y, own.z});
    Vector3 turn = t.GetLocalRotation();
    t.SetLocalRotation({turn.x, turn.y, p->angle});
}

}  // namespace tarn
