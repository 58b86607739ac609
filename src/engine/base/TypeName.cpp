/*
 * Demangles a type's name and then cuts out the unwanted namespace prefixes wherever they occur,
 * template arguments included; a name that cannot be demangled goes through the same cutting as it
 * stands.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tarn {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && text ? std::string(text.get()) : std::string(type.name());
    for (const std::string prefix : {"(anonymous namespace)::", "tarn::"}) {
        for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) {
            name.erase(at, prefix.size());
        }
    }
    return name;
}

}  // namespace tarn
