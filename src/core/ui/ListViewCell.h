#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tarn {

// The base of every row cell of a ListView. Cells that scroll away are parked and handed out
// again by their reuse identifier: by default the name of the cell's own class, so cells of one
// class share one queue. A cell with an empty identifier is destroyed instead of parked.
class ListViewCell : public Component {
  public:
    virtual std::string reuseIdentifier() const;
};

}  // namespace tarn
