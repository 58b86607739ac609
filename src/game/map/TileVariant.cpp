#include "game/map/TileVariant.h"

#include <cmath>
#include <cstdint>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace tarn {

std::size_t TileVariant::PickFor(float x, float y, std::size_t count) {
    if (count == 0) {
        return 0;
    }
    // A small integer hash of the tile's grid cell: neighbours differ, the pattern does not
    // repeat in rows.
    auto cx = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(x)));
    auto cy = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(y)));
    std::uint32_t h = cx * 73856093u ^ cy * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h % count;
}

void TileVariant::OnCreate() {
    auto* picture = GetComponent<SpriteRenderer>();
    if (picture == nullptr || sprites == nullptr || sprites->empty()) {
        return;
    }
    Vector3 p = GetTransform().GetPosition();
    picture->SetSprite((*sprites)[PickFor(p.x, p.y, sprites->size())]);
}

}  // namespace tarn
