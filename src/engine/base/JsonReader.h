#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Errors.h"

namespace tarn {

// How deep the data files may nest: far more than any of them needs, and far less than what
// the JSON writer and comparisons (which recurse) can take.
inline constexpr int MaxJsonFileDepth = 256;

// The one way the game reads its JSON data files (screens, templates, animation controllers,
// sprite descriptions, level files, texts, settings, preferences, storage files), so that
// they all follow the same rules: standard JSON with `//` and `/* */` comments allowed
// outside strings, nesting at most `maxDepth` deep, every number within the reader's range.
// The text's values go to `builder` in reading order; any fault raises a JsonTextError
// naming `source` and the place.
template <class Json>
void ReadJsonEvents(std::string_view text, nlohmann::json_sax<Json>& builder,
                    std::string_view source = {}, int maxDepth = MaxJsonFileDepth);

// The document in `text`, read as above. When a key appears twice in an object the last one
// counts.
template <class Json = nlohmann::json>
Json ReadJson(std::string_view text, std::string_view source = {}, int maxDepth = MaxJsonFileDepth);

}  // namespace tarn
