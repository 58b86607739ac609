#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tarn {

// "line 3, column 7: <what the reader expected>" for a JSON text that failed to parse, so a
// broken data file can be reported by its place.
std::string JsonErrorPlace(std::string_view text, const nlohmann::json::parse_error& error);

}  // namespace tarn
