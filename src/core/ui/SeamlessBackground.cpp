/*
 * Builds a grid of separate quads on the first frame and copies it into the mesh filter on the
 * same object, if there is one. BuildGrid sizes the arrays from a tile count, then fills them
 * column by column. Later changes to the public fields do not rebuild the grid.
 */
#include "core/ui/SeamlessBackground.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace tarn {

void SeamlessBackground::OnFirstFrame() {
    BuildGrid();
    if (auto* filter = GetComponent<MeshFilter>()) {
        Mesh& mesh = filter->mesh;
        mesh.Clear();
        mesh.vertices = _vertices;
        mesh.triangles = _triangles;
        mesh.uv = _uv;
        mesh.RecalculateNormals();
    }
}

void SeamlessBackground::BuildGrid() {
    _vertices.clear();
    _triangles.clear();
    _uv.clear();
    // Written as a negated "greater than" so that NaN is rejected too.
    if (!(TileSize.x > 0.0f) || !(TileSize.y > 0.0f)) {
        // The tiling would never end.
        Log::Error("SeamlessBackground on " + GetGameObject()->GetPath() +
                   ": the tile size must be above zero, not " + TileSize.ToString());
        return;
    }
    // The extra one makes room for the tile that starts on or before the far edge: size 2 with
    // tile 1 gives 3, for tiles at 0, 1 and 2.
    float columns = std::ceil(Size.x / TileSize.x + 1.0f);
    float rows = std::ceil(Size.z / TileSize.y + 1.0f);
    std::size_t capacity = static_cast<std::size_t>(std::max(columns, 0.0f)) *
                           static_cast<std::size_t>(std::max(rows, 0.0f));
    // Slots the loops do not reach stay zero; their triangles have three equal indices and cover
    // no area.
    _vertices.assign(4 * capacity, Vector3{});
    _triangles.assign(6 * capacity, 0);
    _uv.assign(4 * capacity, Vector2{});

    float ex = StartPoint.x + Size.x;
    float ez = StartPoint.z + Size.z;
    float y0 = StartPoint.y;
    std::size_t v = 0;
    for (float x = StartPoint.x; x <= ex; x += TileSize.x) {
        for (float z = StartPoint.z; z <= ez; z += TileSize.y) {
            if (v + 4 > _vertices.size()) {
                // Rounding in the running sums can reach one tile further than the count
                // made room for; that sliver stays uncovered.
                return;
            }
            _vertices[v] = {x, y0, z};
            _vertices[v + 1] = {x + TileSize.x, y0, z};
            _vertices[v + 2] = {x + TileSize.x, y0, z + TileSize.y};
            _vertices[v + 3] = {x, y0, z + TileSize.y};
            _uv[v] = {0, 0};
            _uv[v + 1] = {1, 0};
            _uv[v + 2] = {1, 1};
            _uv[v + 3] = {0, 1};
            // Four vertices and six indices per tile: the third tile has v = 8 and t = 12, with
            // triangles 8, 10, 9 and 8, 11, 10. Both run the same way round, so they face the same
            // side.
            std::size_t t = (v / 4) * 6;
            int first = static_cast<int>(v);
            _triangles[t] = first;
            _triangles[t + 1] = first + 2;
            _triangles[t + 2] = first + 1;
            _triangles[t + 3] = first;
            _triangles[t + 4] = first + 3;
            _triangles[t + 5] = first + 2;
            v += 4;
        }
    }
}

}  // namespace tarn
