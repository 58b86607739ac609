#include "engine/services/JsonErrorPlace.h"

namespace tarn {

std::string JsonPlaceAfter(std::string_view text, std::size_t bytesRead) {
    // The reader counts bytes from 1; the fault is at the last byte it read.
    const std::size_t offset = bytesRead > 0 ? bytesRead - 1 : 0;
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string JsonErrorPlace(std::string_view text, const nlohmann::json::parse_error& error) {
    std::string reason = error.what();
    // Keep the reader's explanation, without its own prefix and place.
    if (size_t colon = reason.find(": "); colon != std::string::npos) {
        reason = reason.substr(colon + 2);
    }
    return JsonPlaceAfter(text, error.byte) + ": " + reason;
}

}  // namespace tarn
