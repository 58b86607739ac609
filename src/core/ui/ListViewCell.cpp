/*
 * Builds the default reuse identifier from the cell's dynamic type, cutting everything up to the
 * last "::" to drop namespaces.
 */
#include "core/ui/ListViewCell.h"

#include <typeinfo>

#include "engine/base/TypeName.h"

namespace tarn {

std::string ListViewCell::reuseIdentifier() const {
    std::string name = ReadableTypeName(typeid(*this));
    if (auto colons = name.rfind("::"); colons != std::string::npos) {
        name.erase(0, colons + 2);
    }
    return name;
}

}  // namespace tarn
