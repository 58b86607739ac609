#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace tarn {

// Triangle mesh data: positions, texture coordinates, normals and triangles as vertex index
// triples.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    std::vector<int> triangles;

    void Clear();
    // Each vertex's normal is the normalised sum of the face normals of the triangles that use
    // it (left-handed: a triangle wound clockwise as seen faces the viewer).
    void RecalculateNormals();
    std::size_t TriangleCount() const { return triangles.size() / 3; }
};

}  // namespace tarn
