/*
 * Makes random version-4 identifiers from two 64-bit words and writes them as hyphenated
 * hexadecimal.
 */
#include "engine/base/Guid.h"

#include <random>

namespace tarn {

Guid Guid::NewV4() {
    // One generator per thread, seeded on that thread's first call, so no lock is needed.
    static thread_local std::mt19937_64 engine = [] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(seq);
    }();
    std::uint64_t hi = engine();
    std::uint64_t lo = engine();
    // These four bits are the first digit of the third group, so it always reads 4.
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // RFC 4122 variant
    return Guid(hi, lo);
}

std::string Guid::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    // Nibble 0 is the most significant: it is shifted down by 60, nibble 15 by 0.
    auto put = [&](std::uint64_t word, int fromNibble, int toNibble) {
        for (int i = fromNibble; i < toNibble; ++i) {
            out.push_back(kHex[(word >> (60 - 4 * i)) & 0xF]);
        }
    };
    put(_hi, 0, 8);
    out.push_back('-');
    put(_hi, 8, 12);
    out.push_back('-');
    put(_hi, 12, 16);
    out.push_back('-');
    put(_lo, 0, 4);
    out.push_back('-');
    put(_lo, 4, 16);
    return out;
}

}  // namespace tarn
