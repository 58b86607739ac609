#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Matrix3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace tarn {

namespace {

// A scene's enabled sprites, the count of changes to that list, the list as last sorted into
// drawing order, and the count that gives each sprite its age.
struct SpriteRoster {
    std::vector<SpriteRenderer*> enabled;
    std::uint64_t enabledVersion = 0;
    std::vector<SpriteRenderer*> sorted;
    std::uint64_t sortedVersion = ~std::uint64_t{0};
    unsigned long long age = 0;
};

}  // namespace

const SpriteInfo& SpriteRenderer::GetSpriteInfo() const {
    const unsigned version = SpriteLibrary::Version();
    if (_info == nullptr || _infoVersion != version || _infoPath != sprite) {
        _info = &SpriteLibrary::Get(sprite);
        _infoPath = sprite;
        _infoVersion = SpriteLibrary::Version();
        ++_infoSerial;
    }
    return *_info;
}

Vector2 SpriteRenderer::GetSize() const {
    return GetSpriteInfo().WorldSize();
}

Bounds SpriteRenderer::GetBounds() const {
    const SpriteInfo& info = GetSpriteInfo();
    const Transform& t = GetTransform();
    const std::uint64_t stamp = t.WorldStamp();
    if (stamp == _boundsStamp && _infoSerial == _boundsSerial) {
        return _bounds;
    }
    Vector2 size = info.WorldSize();
    // The picture hangs from its pivot at the object's origin.
    float x0 = -info.pivot.x * size.x;
    float y0 = -info.pivot.y * size.y;
    Vector3 mn{1e30f, 1e30f, 1e30f};
    Vector3 mx{-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 4; ++i) {
        Vector3 local{(i & 1) ? x0 + size.x : x0, (i & 2) ? y0 + size.y : y0, 0.0f};
        Vector3 w = t.TransformPoint(local);
        mn = {std::min(mn.x, w.x), std::min(mn.y, w.y), std::min(mn.z, w.z)};
        mx = {std::max(mx.x, w.x), std::max(mx.y, w.y), std::max(mx.z, w.z)};
    }
    Bounds b = Bounds::FromMinMax(mn, mx);
    b.size.z = 0.0f;
    b.center.z = t.GetPosition().z;
    _bounds = b;
    _boundsStamp = stamp;
    _boundsSerial = _infoSerial;
    return b;
}

bool SpriteRenderer::IsVisible() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    Bounds b = GetBounds();
    for (Camera* camera : Camera::AllCameras(*GetScene())) {
        if (camera->CanSee(b)) {
            return true;
        }
    }
    return false;
}

SpriteRenderer::DrawKey SpriteRenderer::KeyOf(const SpriteRenderer* s) {
    return {s->sortingOrder, s->GetTransform().GetPosition().z, s->_age};
}

bool SpriteRenderer::Before(const DrawKey& a, const DrawKey& b) {
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder < b.sortingOrder;
    }
    if (a.z != b.z) {
        return a.z > b.z;
    }
    return a.age < b.age;
}

bool SpriteRenderer::DrawsBefore(const SpriteRenderer* a, const SpriteRenderer* b) {
    return Before(KeyOf(a), KeyOf(b));
}

std::vector<SpriteRenderer*> SpriteRenderer::DrawList(Scene& scene) {
    std::vector<SpriteRenderer*> out;
    DrawList(scene, out);
    return out;
}

void SpriteRenderer::DrawList(Scene& scene, std::vector<SpriteRenderer*>& out) {
    SpriteRoster& order = scene.Shared<SpriteRoster>();
    // Between frames the same pictures mostly stay in the same order. The last order still
    // holds when each picture strictly draws before the next (ages differ, so the drawing
    // order is one strict order and the sorted list is the only one there is); otherwise the
    // enabled list is sorted afresh.
    bool holds = order.sortedVersion == order.enabledVersion;
    if (holds && !order.sorted.empty()) {
        DrawKey previous = KeyOf(order.sorted.front());
        for (std::size_t i = 1; holds && i < order.sorted.size(); ++i) {
            DrawKey key = KeyOf(order.sorted[i]);
            holds = Before(previous, key);
            previous = key;
        }
    }
    if (!holds) {
        order.sorted = order.enabled;
        std::stable_sort(order.sorted.begin(), order.sorted.end(), &DrawsBefore);
        order.sortedVersion = order.enabledVersion;
    }
    out.assign(order.sorted.begin(), order.sorted.end());
}

void SpriteRenderer::OnCreate() {
    _age = ++GetScene()->Shared<SpriteRoster>().age;
}

void SpriteRenderer::OnEnable() {
    SpriteRoster& roster = GetScene()->Shared<SpriteRoster>();
    roster.enabled.push_back(this);
    ++roster.enabledVersion;
}

void SpriteRenderer::OnDisable() {
    SpriteRoster& roster = GetScene()->Shared<SpriteRoster>();
    auto& list = roster.enabled;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    ++roster.enabledVersion;
}

}  // namespace tarn
