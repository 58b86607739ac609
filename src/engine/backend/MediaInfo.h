#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/Vector2.h"

namespace tarn {

// Width and height in pixels from a PNG file's header; nullopt when the file is missing or is
// not a PNG.
std::optional<Vector2> ReadPngSize(const std::filesystem::path& file);

// Playing time in seconds of a PCM WAV file, from its header; nullopt when the file is
// missing or is not a WAV file.
std::optional<float> ReadWavLength(const std::filesystem::path& file);

}  // namespace tarn
