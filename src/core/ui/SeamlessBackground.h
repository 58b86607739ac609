#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace tarn {

// Covers a flat stretch of the x-z plane with square tiles that each show the whole texture
// once, and hands the grid to the mesh of its object. Tiling starts at StartPoint and runs
// TileSize at a time until it has passed StartPoint + Size on both axes (y of Size is unused;
// TileSize.y is the tile's depth along z).
class SeamlessBackground : public Component {
  public:
    Vector2 TileSize{1.0f, 1.0f};
    Vector3 StartPoint{0.0f, 0.0f, 0.0f};
    Vector3 Size{1.0f, 1.0f, 1.0f};

    // The grid as last built.
    const std::vector<Vector3>& GetVertices() const { return _vertices; }
    const std::vector<int>& GetTriangles() const { return _triangles; }
    const std::vector<Vector2>& GetUv() const { return _uv; }

  protected:
    void OnFirstFrame() override;

  private:
    void BuildGrid();

    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    std::vector<Vector2> _uv;
};

}  // namespace tarn
