/*
 * Rebuilds a mesh as two halves in one set of arrays: the original data, then the copies that the
 * reversed triangles index.
 */
#include "core/utils/DisableBackFace.h"

#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace tarn {

void DisableBackFace::OnFirstFrame() {
    if (auto* filter = GetComponent<MeshFilter>()) {
        DoubleSided(filter->mesh);
    }
}

void DisableBackFace::DoubleSided(Mesh& mesh) {
    const std::size_t n = mesh.vertices.size();
    const int offset = static_cast<int>(n);

    // The new arrays grow beside the mesh and move in at the end, so the loops read the original
    // sizes and contents throughout.
    std::vector<Vector3> vertices(mesh.vertices);
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());

    std::vector<Vector2> uv(mesh.uv);
    uv.insert(uv.end(), mesh.uv.begin(), mesh.uv.end());

    std::vector<Vector3> normals(mesh.normals);
    for (const Vector3& normal : mesh.normals) {
        normals.push_back({-normal.x, -normal.y, -normal.z});
    }

    std::vector<int> triangles(mesh.triangles);
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        int a = mesh.triangles[i];
        int b = mesh.triangles[i + 1];
        int c = mesh.triangles[i + 2];
        // Swapping the last two corners reverses the winding: with 4 vertices, triangle (0, 1, 2)
        // gains the twin (4, 6, 5).
        triangles.push_back(offset + a);
        triangles.push_back(offset + c);
        triangles.push_back(offset + b);
    }

    mesh.vertices = std::move(vertices);
    mesh.uv = std::move(uv);
    mesh.normals = std::move(normals);
    mesh.triangles = std::move(triangles);
}

}  // namespace tarn
