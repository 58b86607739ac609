#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/BoxGrid.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tarn {

class Animator;
class CameraView;
class Scene;
struct SpriteRoster;

// A picture drawn in the world at its object's placement. It is drawn while the component is
// enabled and its object active (the "drawn flag" is the component's enabled switch), tinted
// by `color`, in `sortingOrder` (lower first; then farther first; then older first).
//
// The scene keeps its drawn pictures in a grid by their world boxes; a picture whose object
// moves, or that is given another picture, tells the grid, so a frame looks only at what its
// cameras can see and at what changed.
class SpriteRenderer : public Component, private TransformWatcher {
  public:
    Color color;
    int sortingOrder = 0;
    int layer = 0;  // 0..31, for the cameras' culling masks
    bool flipX = false;
    bool flipY = false;

    // The resource path of the picture.
    const std::string& GetSprite() const;
    void SetSprite(const std::string& path);
    const SpriteInfo& GetSpriteInfo() const;
    // Picture size in world units before the object's scale.
    Vector2 GetSize() const;
    // The world box around the placed picture (turned or scaled objects give the enclosing
    // axis-aligned box), zero deep, at the object's world z.
    Bounds GetBounds() const;
    // The picture's centre and the middles of its right and top edges, placed in the world:
    // what a camera projects to draw it.
    struct WorldFrame {
        Vector3 center;
        Vector3 right;
        Vector3 top;
    };
    const WorldFrame& GetWorldFrame() const;
    // Drawn, and seen by at least one enabled camera.
    bool IsVisible() const;

    // Every drawn sprite of a scene, in drawing order.
    static std::vector<SpriteRenderer*> DrawList(Scene& scene);
    // The same into `out`, whose storage is reused from frame to frame.
    static void DrawList(Scene& scene, std::vector<SpriteRenderer*>& out);
    // The drawn sprites on the layers of the view's camera that it can see, in drawing order,
    // into `out`; only the sprites near the view are looked at.
    static void DrawList(Scene& scene, const CameraView& view, std::vector<SpriteRenderer*>& out);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Drawing order: sorting order, then farther first, then older first.
    struct DrawKey {
        int sortingOrder;
        float z;
        unsigned long long age;
    };
    static DrawKey KeyOf(const SpriteRenderer* s);
    static bool Before(const DrawKey& a, const DrawKey& b);
    static void SortForDrawing(std::vector<SpriteRenderer*>& list);

    // Shows the picture named `path`, marking the placement to be measured again.
    void ShowPicture(const std::string& path);

    void OnWorldPlacementChanged() override;
    // The world box may have changed: the grid looks at it again before it is next searched.
    void MarkMoved();
    // Shows another picture of the same size and pivot (an animation's next picture), which
    // leaves the world box as it is.
    friend class Animator;
    void ShowPictureOfSameBox(const std::string& path);

    std::string _sprite;
    unsigned long long _age = 0;
    static constexpr std::size_t kNone = ~std::size_t{0};
    SpriteRoster* _roster = nullptr;    // the scene's, while enabled
    std::size_t _enabledIndex = kNone;  // place in the list of enabled sprites
    std::size_t _movedIndex = kNone;    // place in the list of those the grid must look at
    BoxGrid<SpriteRenderer*>::Place _place;
    // The animator whose picture this shows when asked, while the animator is not visited
    // every frame.
    Animator* _animatedBy = nullptr;

    // The picture's description, looked up again when the path or the library changes, and
    // the world box, worked out again when the placement or the picture's shape (its world
    // size and pivot, counted by _infoSerial) changes: the frames of a turning coin share one.
    mutable const SpriteInfo* _info = nullptr;
    mutable unsigned _infoVersion = 0;
    mutable unsigned _infoSerial = 0;
    mutable Vector2 _shapeSize;
    mutable Vector2 _shapePivot;
    mutable unsigned _boundsSerial = 0;
    mutable std::uint64_t _boundsStamp = 0;
    mutable Bounds _bounds;
    mutable unsigned _frameSerial = 0;
    mutable std::uint64_t _frameStamp = 0;
    mutable WorldFrame _worldFrame;
};

}  // namespace tarn
