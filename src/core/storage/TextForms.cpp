/*
 * Converts stored text to values and back. Number and boolean parsing ignores or rejects
 * characters by explicit rules here, while fractions go through Culture::Current, so their text
 * depends on the device's culture. The throwing parsers quote the text as it was passed in, blanks
 * included.
 */
#include "core/storage/TextForms.h"

#include "engine/base/Text.h"

#include "core/utils/TryParseDouble.h"

#include <limits>

#include "core/Errors.h"
#include "engine/services/Culture.h"

namespace tarn {

namespace {

using text::EqualsIgnoreCase;
using text::IsBlank;
using text::Trim;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::optional<bool> TextForms::TryParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

bool TextForms::ParseBool(std::string_view text) {
    // TryParseBool trims its own copy of the view, so the error below still shows the untrimmed
    // text.
    std::optional<bool> value = TryParseBool(text);
    if (!value) {
        throw FormatError("not a boolean (True or False): " + Quoted(text));
    }
    return *value;
}

std::int32_t TextForms::ParseInt32(std::string_view text) {
    std::string_view rest = Trim(text);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // Catches empty or blank text and a lone sign, which would otherwise pass the digit loop and
    // read as 0.
    if (rest.empty()) {
        throw FormatError("not an integer: " + Quoted(text));
    }
    // Counted in the negative range, which holds one more value than the positive one.
    constexpr std::int64_t limit =
        -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
    std::int64_t magnitude = 0;
    bool overflow = false;
    for (char c : rest) {
        if (c < '0' || c > '9') {
            throw FormatError("not an integer: " + Quoted(text));
        }
        // Once past the limit the sum stops growing, so it cannot overflow 64 bits however long
        // the text is. The loop still checks the remaining characters: "99999999999x" is a
        // FormatError, not an OverflowError.
        if (!overflow) {
            magnitude = magnitude * 10 + (c - '0');
            overflow = magnitude > limit;
        }
    }
    // A magnitude of 2147483648 fits only with a minus sign: "-2147483648" is accepted,
    // "2147483648" overflows.
    if (overflow || (!negative && magnitude == limit)) {
        throw OverflowError("integer outside the 32-bit range: " + Quoted(text));
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string TextForms::FloatText(float value) {
    // Seven digits do not identify every float, so a value may read back slightly changed.
    return Culture::Current().FormatFloat(value, 7);
}

float TextForms::ParseFloat(std::string_view text) {
    std::optional<float> value = Culture::Current().ParseFloat(text);
    if (!value) {
        throw FormatError("not a number: " + Quoted(text));
    }
    return *value;
}

std::string TextForms::DoubleText(double value) {
    return Culture::Current().FormatDouble(value, 15);
}

double TextForms::TryParseDouble(std::string_view text) {
    // The qualifier selects the free function; the bare name would find this method and recurse
    // without end.
    return tarn::TryParseDouble(text);
}

}  // namespace tarn
