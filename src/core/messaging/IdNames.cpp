/*
 * Turns the text a file uses for an identifier into a Guid. Registered lookups sit in one
 * process-wide map; Parse tries empty text, then a UUID, then a dotted name whose table must
 * already have been added, and Read screens a JSON value before handing its text to Parse. An
 * empty result string means success, and `out` is written only then.
 */
#include "core/messaging/IdNames.h"

#include <cctype>
#include <map>

namespace tarn {

namespace {

// A function-local static, built on first use, so a table can be added even during static
// initialisation. std::less<> lets Parse search by string_view without making a string.
std::map<std::string, std::function<bool(std::string_view, Guid&)>, std::less<>>& Tables() {
    static std::map<std::string, std::function<bool(std::string_view, Guid&)>, std::less<>> tables;
    return tables;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The 8-4-4-4-12 hexadecimal form.
bool ParseUuid(std::string_view text, Guid& out) {
    if (text.size() != 36) {
        return false;
    }
    std::uint64_t words[2] = {0, 0};
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') {
                return false;
            }
            continue;
        }
        int d = HexDigit(text[i]);
        if (d < 0) {
            return false;
        }
        // The 36 characters less four dashes leave 32 digits, so the index is 0 or 1: the first
        // three groups fill the first word, the last two the second.
        std::uint64_t& w = words[digits / 16];
        w = (w << 4) | static_cast<std::uint64_t>(d);
        ++digits;
    }
    out = Guid(words[0], words[1]);
    return true;
}

}  // namespace

void IdNames::Add(std::string tableName, Lookup lookup) {
    Tables()[std::move(tableName)] = std::move(lookup);
}

std::string IdNames::Parse(std::string_view text, Guid& out) {
    if (text.empty()) {
        out = Guid();
        return {};
    }
    if (ParseUuid(text, out)) {
        return {};
    }
    // Splits at the first dot: "A.B.C" asks table "A" for "B.C".
    std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return "expected \"Table.Entry\" or an identifier, not \"" + std::string(text) + "\"";
    }
    std::string_view table = text.substr(0, dot);
    auto found = Tables().find(table);
    if (found == Tables().end()) {
        return "unknown identifier table \"" + std::string(table) + "\"";
    }
    Guid id;
    if (!found->second(text.substr(dot + 1), id)) {
        return "no entry \"" + std::string(text.substr(dot + 1)) + "\" in " + std::string(table);
    }
    out = id;
    return {};
}

std::string IdNames::Read(const nlohmann::json& value, Guid& out) {
    if (value.is_null()) {
        out = Guid();
        return {};
    }
    if (!value.is_string()) {
        return "expected an identifier name such as \"EventId.PauseButtonPressed\"";
    }
    return Parse(value.get<std::string>(), out);
}

}  // namespace tarn
