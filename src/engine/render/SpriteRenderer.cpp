#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Matrix3.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace tarn {

// A scene's enabled sprites, the grid that holds them by their world boxes, those whose box
// the grid must look at again, and the count that gives each sprite its age.
struct SpriteRoster {
    std::vector<SpriteRenderer*> enabled;
    BoxGrid<SpriteRenderer*> grid;
    std::vector<SpriteRenderer*> moved;
    unsigned libraryVersion = 0;
    unsigned long long age = 0;
};

const std::string& SpriteRenderer::GetSprite() const {
    if (_animatedBy != nullptr) {
        _animatedBy->ShowSharedPicture();
    }
    return _sprite;
}

void SpriteRenderer::SetSprite(const std::string& path) {
    if (_animatedBy != nullptr) {
        // Bringing the shared picture up to date rewrites the name, which `path` may be.
        const std::string asked = path;
        _animatedBy->ShowSharedPicture();
        ShowPicture(asked);
        return;
    }
    ShowPicture(path);
}

void SpriteRenderer::ShowPicture(const std::string& path) {
    if (path == _sprite) {
        return;
    }
    _sprite = path;  // into the room the last picture's name had, as a rule
    _info = nullptr;
    MarkMoved();
}

void SpriteRenderer::ShowPictureOfSameBox(const std::string& path) {
    if (path != _sprite) {
        _sprite = path;
        _info = nullptr;
    }
}

const SpriteInfo& SpriteRenderer::GetSpriteInfo() const {
    const std::string& path = GetSprite();
    const unsigned version = SpriteLibrary::Version();
    if (_info == nullptr || _infoVersion != version) {
        _info = &SpriteLibrary::Get(path);
        _infoVersion = SpriteLibrary::Version();
        if (_infoSerial == 0 || _info->WorldSize() != _shapeSize || _info->pivot != _shapePivot) {
            _shapeSize = _info->WorldSize();
            _shapePivot = _info->pivot;
            ++_infoSerial;
        }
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

const SpriteRenderer::WorldFrame& SpriteRenderer::GetWorldFrame() const {
    const SpriteInfo& info = GetSpriteInfo();
    const Transform& t = GetTransform();
    const std::uint64_t stamp = t.WorldStamp();
    if (stamp != _frameStamp || _infoSerial != _frameSerial) {
        const Vector2 size = info.WorldSize();
        const Vector3 center{(0.5f - info.pivot.x) * size.x, (0.5f - info.pivot.y) * size.y, 0.0f};
        _worldFrame = {t.TransformPoint(center),
                       t.TransformPoint(center + Vector3{size.x / 2, 0, 0}),
                       t.TransformPoint(center + Vector3{0, size.y / 2, 0})};
        _frameStamp = stamp;
        _frameSerial = _infoSerial;
    }
    return _worldFrame;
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

void SpriteRenderer::SortForDrawing(std::vector<SpriteRenderer*>& list) {
    // Every age differs, so the drawing order is one strict order: any sort gives the order
    // a stable sort of the whole scene would.
    thread_local std::vector<std::pair<DrawKey, SpriteRenderer*>> keyed;
    keyed.clear();
    for (SpriteRenderer* s : list) {
        keyed.emplace_back(KeyOf(s), s);
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return Before(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        list[i] = keyed[i].second;
    }
}

std::vector<SpriteRenderer*> SpriteRenderer::DrawList(Scene& scene) {
    std::vector<SpriteRenderer*> out;
    DrawList(scene, out);
    return out;
}

void SpriteRenderer::DrawList(Scene& scene, std::vector<SpriteRenderer*>& out) {
    const SpriteRoster& roster = scene.Shared<SpriteRoster>();
    out.assign(roster.enabled.begin(), roster.enabled.end());
    SortForDrawing(out);
}

void SpriteRenderer::DrawList(Scene& scene, const CameraView& view,
                              std::vector<SpriteRenderer*>& out) {
    out.clear();
    const Camera& camera = view.GetCamera();
    if (camera.cullingMask == 0) {
        return;
    }
    SpriteRoster& roster = scene.Shared<SpriteRoster>();
    // Bring the grid up to date with the pictures that moved or changed since it was last
    // searched (all of them once the pictures were read again).
    if (roster.libraryVersion != SpriteLibrary::Version()) {
        roster.libraryVersion = SpriteLibrary::Version();
        for (SpriteRenderer* s : roster.enabled) {
            s->MarkMoved();
        }
    }
    for (SpriteRenderer* s : roster.moved) {
        s->_movedIndex = kNone;
        const Bounds b = s->GetBounds();  // reading the placement asks to hear of its next change
        const Vector3 mn = b.Min();
        const Vector3 mx = b.Max();
        roster.grid.Put(s, Rect::FromMinMax({mn.x, mn.y}, {mx.x, mx.y}), s->_place);
    }
    roster.moved.clear();

    auto consider = [&](SpriteRenderer* s) {
        if ((camera.cullingMask & (1 << (s->layer & 31))) != 0 && view.CanSee(s->GetBounds())) {
            out.push_back(s);
        }
    };
    if (camera.orthographic) {
        roster.grid.ForEachNear(view.OrthographicViewRect(), consider);
    } else {
        for (SpriteRenderer* s : roster.enabled) {
            consider(s);
        }
    }
    SortForDrawing(out);
}

void SpriteRenderer::OnCreate() {
    _age = ++GetScene()->Shared<SpriteRoster>().age;
}

void SpriteRenderer::OnEnable() {
    _roster = &GetScene()->Shared<SpriteRoster>();
    _enabledIndex = _roster->enabled.size();
    _roster->enabled.push_back(this);
    GetTransform().AddWatcher(this);
    MarkMoved();
}

void SpriteRenderer::OnDisable() {
    // The lists' own orders mean nothing (every age differs, so the drawing order sorts them
    // whatever they are): the last one takes the leaving one's place.
    auto leave = [this](std::vector<SpriteRenderer*>& list, std::size_t SpriteRenderer::*index) {
        const std::size_t at = this->*index;
        if (at < list.size() && list[at] == this) {
            list[at] = list.back();
            list[at]->*index = at;
            list.pop_back();
        }
        this->*index = kNone;
    };
    if (_roster == nullptr) {
        return;
    }
    leave(_roster->enabled, &SpriteRenderer::_enabledIndex);
    leave(_roster->moved, &SpriteRenderer::_movedIndex);
    _roster->grid.Remove(this, _place);
    GetTransform().RemoveWatcher(this);
    _roster = nullptr;
}

void SpriteRenderer::OnWorldPlacementChanged() {
    MarkMoved();
}

void SpriteRenderer::MarkMoved() {
    if (_roster == nullptr || _movedIndex != kNone) {
        return;
    }
    _movedIndex = _roster->moved.size();
    _roster->moved.push_back(this);
}

}  // namespace tarn
