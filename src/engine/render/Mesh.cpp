/*
 * Empties a mesh and works out smooth vertex normals from its triangles.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace tarn {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    normals.clear();
    triangles.clear();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    const int n = int(vertices.size());
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // One index outside the vertex list skips the whole triangle.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            continue;
        }
        Vector3 u = vertices[std::size_t(b)] - vertices[std::size_t(a)];
        Vector3 v = vertices[std::size_t(c)] - vertices[std::size_t(a)];
        // The cross product keeps its length, twice the triangle's area, so larger triangles weigh
        // more.
        Vector3 face{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        for (int i : {a, b, c}) {
            normals[std::size_t(i)] = normals[std::size_t(i)] + face;
        }
    }
    for (Vector3& nrm : normals) {
        float len = std::sqrt(nrm.x * nrm.x + nrm.y * nrm.y + nrm.z * nrm.z);
        // A vertex that no triangle uses keeps its zero normal.
        if (len > 0.0f) {
            nrm = nrm * (1.0f / len);
        }
    }
}

}  // namespace tarn
