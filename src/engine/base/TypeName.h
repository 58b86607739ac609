#pragma once

#include <string>
#include <typeinfo>

namespace tarn {

// The readable C++ name of a type, without the "tarn::" namespace.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace tarn
