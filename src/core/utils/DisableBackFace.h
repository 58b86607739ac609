#pragma once

#include "engine/scene/Component.h"

namespace tarn {

struct Mesh;

// Makes the mesh of its object visible from both sides: on its first frame every vertex is
// doubled, the copy facing the other way (negated normal), and every triangle gets a twin on
// the copies with the opposite winding.
class DisableBackFace : public Component {
  public:
    // Doubles `mesh` in place as described above.
    static void DoubleSided(Mesh& mesh);

  protected:
    void OnFirstFrame() override;
};

}  // namespace tarn
