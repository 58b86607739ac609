#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Matrix3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace tarn {

namespace {

std::vector<SpriteRenderer*>& Enabled() {
    static std::vector<SpriteRenderer*> list;
    return list;
}

unsigned long long NextAge() {
    static unsigned long long age = 0;
    return ++age;
}

}  // namespace

Vector2 SpriteRenderer::GetSize() const {
    return GetSpriteInfo().WorldSize();
}

Bounds SpriteRenderer::GetBounds() const {
    const SpriteInfo& info = GetSpriteInfo();
    Vector2 size = info.WorldSize();
    // The picture hangs from its pivot at the object's origin.
    float x0 = -info.pivot.x * size.x;
    float y0 = -info.pivot.y * size.y;
    const Transform& t = GetTransform();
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
    return b;
}

bool SpriteRenderer::IsVisible() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    Bounds b = GetBounds();
    for (Camera* camera : Camera::AllCameras()) {
        if (camera->CanSee(b)) {
            return true;
        }
    }
    return false;
}

std::vector<SpriteRenderer*> SpriteRenderer::DrawList() {
    std::vector<SpriteRenderer*> out = Enabled();
    std::stable_sort(out.begin(), out.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        float za = a->GetTransform().GetPosition().z;
        float zb = b->GetTransform().GetPosition().z;
        if (za != zb) {
            return za > zb;
        }
        return a->_age < b->_age;
    });
    return out;
}

void SpriteRenderer::OnCreate() {
    _age = NextAge();
}

void SpriteRenderer::OnEnable() {
    Enabled().push_back(this);
}

void SpriteRenderer::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace tarn
