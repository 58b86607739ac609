#include "engine/services/JsonErrorPlace.h"

namespace tarn {

std::string JsonErrorPlace(std::string_view text, const nlohmann::json::parse_error& error) {
    // The reader counts bytes from 1; the fault is at the last byte it read.
    const size_t offset = error.byte > 0 ? error.byte - 1 : 0;
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::string reason = error.what();
    // Keep the reader's explanation, without its own prefix and place.
    if (size_t colon = reason.find(": "); colon != std::string::npos) {
        reason = reason.substr(colon + 2);
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

}  // namespace tarn
