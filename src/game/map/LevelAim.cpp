/*
 * Drives the exit pointer from a repeating job. Events supply the two things the job waits for:
 * the renderer of the open door picture, found when a door registers, and the flag raised by
 * AllCoinsFound. Each run either hides the pointer or works out the view, finds the edge towards
 * the door and moves the pointer there. The job must keep running while the pointer is inactive,
 * since it is also what switches it back on.
 */
#include "game/map/LevelAim.h"

#include "core/jobs/JobExecutor.h"
#include "core/jobs/RepeatMethodJob.h"
#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Screen.h"
#include "game/map/DoorObject.h"

namespace tarn {

namespace {

constexpr float kRepeatTime = 0.001f;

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

}  // namespace

Rect LevelAim::ViewRect(const Camera& camera) {
    Vector3 c = camera.GetTransform().GetPosition();
    // orthographicSize is half the view's height. With size 5 on a 1920 by 1080 screen, the view
    // is 10 high and about 17.8 wide.
    float height = 2.0f * camera.orthographicSize;
    float width =
        height * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    return Rect::FromCenter({c.x, c.y}, {width, height});
}

std::optional<Vector2> LevelAim::PlaceOnViewEdge(const Rect& view, Vector2 center, Vector2 door,
                                                 Vector2 objectSize) {
    const float minX = view.XMin();
    const float minY = view.YMin();
    const float maxX = view.XMax();
    const float maxY = view.YMax();
    const float halfW = objectSize.x / 2.0f;
    const float halfH = objectSize.y / 2.0f;
    // Not normalised: t = 0 is the centre and t = 1 the door, so a door inside the view reaches no
    // edge.
    const Vector2 r = door - center;

    enum class Edge { Top, Left, Right, Bottom };
    struct EdgeLine {
        Edge edge;
        Vector2 from;
        Vector2 to;
    };
    // The order matters: where the segment leaves through a corner, the later edge wins.
    const EdgeLine edges[] = {
        {Edge::Top, {minX, maxY}, {maxX, maxY}},
        {Edge::Left, {minX, minY}, {minX, maxY}},
        {Edge::Right, {maxX, minY}, {maxX, maxY}},
        {Edge::Bottom, {minX, minY}, {maxX, minY}},
    };

    // Take a view from (-8, -5) to (8, 5), its centre at (0, 0), the door at (16, 9) and a pointer
    // of 2 by 2. The line meets the right edge at t = 0.5, at (8, 4.5). Half the width comes off
    // x, and y is clamped to 4, which gives (7, 4). The left edge is rejected because its t is
    // negative, and top and bottom because their crossings lie beyond the edges' ends.
    std::optional<Vector2> result;
    for (const EdgeLine& e : edges) {
        float t = 0.0f;
        if (!SegmentsCross(center, r, e.from, e.to - e.from, t)) {
            continue;
        }
        Vector2 p = center + r * t;
        switch (e.edge) {
            case Edge::Top:
                p.y -= halfH;
                p.x = Clamp(p.x, minX + halfW, maxX - halfW);
                break;
            case Edge::Left:
                p.x += halfW;
                p.y = Clamp(p.y, minY + halfH, maxY - halfH);
                break;
            case Edge::Right:
                p.x -= halfW;
                p.y = Clamp(p.y, minY + halfH, maxY - halfH);
                break;
            case Edge::Bottom:
                p.y += halfH;
                p.x = Clamp(p.x, minX + halfW, maxX - halfW);
                break;
        }
        result = p;
    }
    return result;
}

void LevelAim::OnCreate() {
    // Listening from creation, not from the first frame, so the pointer sees the door's
    // registration whichever of the two the engine starts first.
    KelEventSystem& events = KelEventSystem::Instance();
    events.AddEventConsumer(EventId::AllCoinsFound,
                            Event::Bind<&LevelAim::AllCoinsFoundHandler>(this));
    events.AddEventConsumer(EventId::RegisterMapObject,
                            Event::Bind<&LevelAim::RegisterMapObjectHandler>(this));
}

void LevelAim::OnFirstFrame() {
    if (auto* picture = GetComponent<SpriteRenderer>()) {
        Vector3 size = picture->GetBounds().size;
        _objectSize = {size.x, size.y};
    }
    _job = std::make_shared<RepeatMethodJob>(RunMethod::Bind<&LevelAim::LevelAimCalculate>(this),
                                             kRepeatTime);
    JobExecutor::Instance().AddJobToExecute(_job);
    GetGameObject()->SetActive(false);
}

void LevelAim::OnDestroy() {
    // The executor outlives the scene; a pointer that goes before the executor is cleared
    // takes its job along.
    if (_job) {
        JobExecutor::Instance().RemoveJob(_job.get());
        _job.reset();
    }
}

void LevelAim::AllCoinsFoundHandler(const Value&) {
    _renderLevelAim = true;
}

void LevelAim::RegisterMapObjectHandler(const Value& arg) {
    // Null for other kinds and for payloads that hold no map object, so these leave the remembered
    // renderer alone.
    auto* door = AsKind<DoorObject>(arg.TryAs<IMapObject*>());
    if (door == nullptr) {
        return;
    }
    GameObject* open = door->GetGameObject()->FindChild(DoorObject::OpenDoorChildName);
    // A door without that child clears the renderer, which keeps the pointer hidden.
    _doorObjectRenderer = open != nullptr ? open->GetComponent<SpriteRenderer>() : nullptr;
}

void LevelAim::LevelAimCalculate() {
    GameObject* self = GetGameObject();
    // The null test must come first, as IsVisible is called through the same pointer.
    if (_doorObjectRenderer == nullptr || _doorObjectRenderer->IsVisible() || !_renderLevelAim ||
        camera == nullptr) {
        self->SetActive(false);
        return;
    }
    Vector3 c = camera->GetTransform().GetPosition();
    Vector3 d = _doorObjectRenderer->GetTransform().GetPosition();
    std::optional<Vector2> p =
        PlaceOnViewEdge(ViewRect(*camera), {c.x, c.y}, {d.x, d.y}, _objectSize);
    if (!p) {
        // The door is not drawn although it lies in the view: there is no edge to point at.
        self->SetActive(false);
        return;
    }
    self->SetActive(true);
    // Only x and y follow the view edge; the pointer keeps its own z.
    Vector3 own = GetTransform().GetPosition();
    GetTransform().SetPosition({p->x, p->y, own.z});
}

}  // namespace tarn
