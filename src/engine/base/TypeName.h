#pragma once

#include <string>
#include <typeinfo>

namespace tarn {

// The readable C++ name of a type for messages and traces, without our own namespace and
// without anonymous namespaces.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace tarn
