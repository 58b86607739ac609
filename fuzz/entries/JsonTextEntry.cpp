#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzEntries.h"
#include "engine/base/JsonReader.h"

namespace tarn::fuzz {

void JsonTextEntry(std::string_view input) {
    std::optional<nlohmann::json> ours;
    try {
        ours = ReadJson(input, "fuzz.json");
    } catch (const JsonTextError& e) {
        Expect(e.Source() == "fuzz.json",
               "a JSON error does not name its file: " + std::string(e.what()));
        Expect(e.Line() >= 1 && e.Column() >= 1,
               "a JSON error has no place: " + std::string(e.what()));
        // The plain parser knows no limit on nesting: past ours, there is nothing to compare.
        if (e.Problem().rfind("nested deeper than", 0) == 0) {
            return;
        }
    }
    // The plain parser takes a NUL byte outside strings for the end of its input (and accepts
    // what stands before it, where ours refuses the rest): there is nothing to compare.
    if (input.find('\0') != std::string_view::npos) {
        return;
    }
    std::optional<nlohmann::json> plain;
    try {
        plain = nlohmann::json::parse(input, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception&) {  // a syntax error or a number overflow
    }
    Expect(ours.has_value() == plain.has_value(),
           ours ? "a text the plain parser refuses was read"
                : "a text the plain parser reads was refused");
    if (ours) {
        Expect(ours->dump() == plain->dump(), "the document read differs from the plain parser's");
    }
}

}  // namespace tarn::fuzz
