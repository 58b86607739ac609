#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace tarn {

// Holds the mesh of its object (built by code, such as a tiled floor).
class MeshFilter : public Component {
  public:
    Mesh mesh;
};

}  // namespace tarn
