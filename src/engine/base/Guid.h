#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tarn {

// A 128-bit identifier. Fresh ones are random version-4 UUIDs; compared by value.
class Guid {
  public:
    constexpr Guid() = default;
    constexpr Guid(std::uint64_t hi, std::uint64_t lo) : _hi(hi), _lo(lo) {}

    static Guid NewV4();

    constexpr std::uint64_t High() const { return _hi; }
    constexpr std::uint64_t Low() const { return _lo; }
    constexpr bool IsEmpty() const { return _hi == 0 && _lo == 0; }

    // The standard 8-4-4-4-12 lower-case hexadecimal form.
    std::string ToString() const;

    constexpr bool operator==(const Guid&) const = default;

  private:
    std::uint64_t _hi = 0;
    std::uint64_t _lo = 0;
};

}  // namespace tarn

template <>
struct std::hash<tarn::Guid> {
    std::size_t operator()(const tarn::Guid& g) const noexcept {
        // The bits are random already; fold them.
        return static_cast<std::size_t>(g.High() ^ (g.Low() * 0x9E3779B97F4A7C15ull));
    }
};
