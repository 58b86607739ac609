/*
 * Doubles a quad's mesh in place on the first engine tick and checks the result: the copied
 * vertices keep their position and uv, while their normals are negated and their triangles wound
 * the other way. A second tick must add nothing.
 */
#include <gtest/gtest.h>

#include "core/utils/DisableBackFace.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/Engine.h"

namespace tarn {
namespace {

TEST(DisableBackFace, OnItsFirstFrameTheMeshGetsATwinFacingTheOtherWay) {
    ComponentRegistry registry;
    Engine engine(registry);
    GameObject* o = engine.GetScene().CreateObject("Quad");
    Mesh& mesh = o->AddComponent<MeshFilter>()->mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The fourth normal differs from the rest, so giving one shared normal to each copy would be
    // caught.
    mesh.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 1, 0}};
    mesh.triangles = {0, 2, 1, 0, 3, 2};
    o->AddComponent<DisableBackFace>();
    EXPECT_EQ(mesh.vertices.size(), 4u) << "nothing before its first frame";
    engine.Tick(0.1f);

    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.TriangleCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices[4 + i], mesh.vertices[i]);
        EXPECT_EQ(mesh.uv[4 + i], mesh.uv[i]);
        Vector3 n = mesh.normals[i];
        EXPECT_EQ(mesh.normals[4 + i], Vector3(-n.x, -n.y, -n.z));
    }
    // A copied triangle has its indices shifted by the 4 old vertices and its last two swapped: 0,
    // 2, 1 becomes 4, 5, 6.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7}));

    engine.Tick(0.1f);
    EXPECT_EQ(mesh.vertices.size(), 8u) << "once only";
}

}  // namespace
}  // namespace tarn
