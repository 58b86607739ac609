/*
 * Reads just enough of a media file's header to tell a picture's size or a sound's length, without
 * decoding pixels or samples. PNG stores its numbers big-endian and WAV little-endian, hence the
 * separate byte helpers. Either reader gives nullopt as soon as the bytes do not fit, never a
 * partial result.
 */
#include "engine/backend/MediaInfo.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace tarn {

namespace {

// Each byte is widened before it is shifted; as a promoted int, a first byte of 0x80 or more would
// run into the sign bit. Bytes 00 00 01 00 give 256.
std::uint32_t ReadBigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

std::uint32_t ReadLittleEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::uint16_t ReadLittleEndian16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

}  // namespace

std::optional<Vector2> ReadPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4).
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        return std::nullopt;
    }
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4)) {
        return std::nullopt;
    }
    return Vector2(float(ReadBigEndian32(head.data() + 16)),
                   float(ReadBigEndian32(head.data() + 20)));
}

std::optional<float> ReadWavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) ||
        std::memcmp(riff + 8, "WAVE", 4)) {
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    // Walk the chunks: "fmt " gives the byte rate, "data" the amount of sound.
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        std::uint32_t size = ReadLittleEndian32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) {
                return std::nullopt;
            }
            std::uint32_t sampleRate = ReadLittleEndian32(fmt + 4);
            std::uint16_t blockAlign = ReadLittleEndian16(fmt + 12);
            byteRate = ReadLittleEndian32(fmt + 8);
            if (byteRate == 0) {
                byteRate = sampleRate * blockAlign;
            }
            // 16 bytes of the chunk are already read, so only the rest and the pad byte are
            // skipped: a size of 18 moves on 2, a size of 17 moves on 1 + 1.
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Sound that comes before any "fmt " chunk, or whose rate works out as 0, has no
            // length to give; the division below needs a rate above 0.
            if (byteRate == 0) {
                return std::nullopt;
            }
            // 88200 bytes at 176400 bytes a second give 0.5 s.
            return float(double(size) / double(byteRate));
        } else {
            // Chunks are padded to an even size.
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace tarn
