/*
 * Reads and writes numbers as text without depending on the process locale for reading or for the
 * shortest form. Read passes through ReadAny, which settles the words for infinity and NaN, checks
 * the rest against the grammar in IsDecimal, and only then converts. Shortest passes through
 * ShortestAny, which gets the fewest digits that read back from ShortestDigits and lays them out
 * in the shorter of two notations. Where the standard library has no to_chars for floating point,
 * the digits are found by trial, with ConvertChecked as the judge.
 */
#include "engine/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "engine/base/Text.h"

#if !defined(__EMSCRIPTEN__)
#include <locale.h>
#endif

namespace tarn::number {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The C library's reader, always with a decimal point whatever locale the process runs in.
// The browser's C library knows no other locale.
template <class F>
F ConvertChecked(const char* text) {
#if defined(__EMSCRIPTEN__)
    // Each type has its own reader: reading a double and narrowing it to float would round twice
    // and could land on a neighbouring value.
    if constexpr (std::is_same_v<F, float>) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
#else
    // Created on the first call and kept for the rest of the process, so later calls pay nothing
    // for it.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    if constexpr (std::is_same_v<F, float>) {
        return strtof_l(text, nullptr, c);
    } else {
        return strtod_l(text, nullptr, c);
    }
#endif
}

// Whether `text` is a decimal number in the reader's grammar, and whether any digit of its
// significand is not 0.
bool IsDecimal(std::string_view text, bool& nonZero) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    bool anyDigit = false;
    // Only digits of the significand count, so "0e5" leaves this false.
    nonZero = false;
    while (i < text.size() && IsDigit(text[i])) {
        anyDigit = true;
        nonZero = nonZero || text[i] != '0';
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            anyDigit = true;
            nonZero = nonZero || text[i] != '0';
            ++i;
        }
    }
    // One digit on either side of the point is enough: ".5" and "1." pass, while "-" and "." stop
    // here.
    if (!anyDigit) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
        if (i >= text.size() || !IsDigit(text[i])) {
            return false;
        }
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
    }
    // Anything left over makes the text invalid: "12px" stops at 2 of 4 characters. A NUL inside
    // the text is refused the same way, so the C reader later sees all of it.
    return i == text.size();
}

// "nan", "nan(...)" with letters, digits and '_' inside.
bool IsNanText(std::string_view text) {
    if (text.size() < 3 || !text::EqualsIgnoreCase(text.substr(0, 3), "nan")) {
        return false;
    }
    text.remove_prefix(3);
    if (text.empty()) {
        return true;
    }
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') {
        return false;
    }
    for (char c : text.substr(1, text.size() - 2)) {
        const bool ok = IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

template <class F>
ReadResult ReadAny(std::string_view text, F& out) {
    std::string_view unsignedText = text;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        unsignedText.remove_prefix(1);
    }
    if (text::EqualsIgnoreCase(unsignedText, "inf") ||
        text::EqualsIgnoreCase(unsignedText, "infinity")) {
        out = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return ReadResult::Ok;
    }
    if (IsNanText(unsignedText)) {
        const F nan = std::numeric_limits<F>::quiet_NaN();
        out = negative ? -nan : nan;
        return ReadResult::Ok;
    }
    bool nonZero = false;
    // The grammar check must come before the conversion, because the C reader would also take
    // leading blanks, a '+', hexadecimal and trailing text. It gets the text with its sign, so
    // that "--1" is refused.
    if (!IsDecimal(text, nonZero)) {
        return ReadResult::Invalid;
    }
    // A view need not end in a NUL, which the C reader needs.
    const std::string terminated(text);
    const F value = ConvertChecked<F>(terminated.c_str());
    // Set before the range check, so that an out-of-range number still delivers its infinity or
    // signed zero.
    out = value;
    // A zero result is a fault only when some digit was not 0: "1e-400" is out of range for a
    // double, "0.000" is a plain zero.
    if (std::isinf(value) || (value == 0 && nonZero)) {
        return ReadResult::OutOfRange;
    }
    return ReadResult::Ok;
}

#if !defined(__cpp_lib_to_chars)
template <class F>
constexpr int MaxDigits = std::numeric_limits<F>::max_digits10;
#endif

// The significant digits of the shortest decimal that reads back as `value` (finite, not 0),
// without trailing zeros, and the power of ten of the first one.
template <class F>
void ShortestDigits(F value, std::string& digits, int& exponent) {
    char buffer[64];
#if defined(__cpp_lib_to_chars)
    // The library's shortest form: "1.2345e+02" gives the digits 12345 and the power 2.
    const std::to_chars_result written = std::to_chars(
        buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    // to_chars writes no closing NUL, so the length comes from the pointer it returns.
    const std::string_view shortest(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = shortest.find('e');
    digits.clear();
    for (char c : shortest.substr(0, e)) {
        if (IsDigit(c)) {
            digits.push_back(c);
        }
    }
    const char* power = shortest.data() + e + 1;
    // from_chars accepts a '-' but no '+', so a plus sign is stepped over.
    std::from_chars(*power == '+' ? power + 1 : power, shortest.data() + shortest.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
#else
    // Counts upwards, so the first candidate that reads back is also the shortest.
    for (int count = 1; count <= MaxDigits<F>; ++count) {
        // The nearest decimal with `count` digits; where the gaps to the neighbouring values
        // differ (at a power of two), the next one up or down may read back when it does not.
        std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, static_cast<double>(value));
        std::string_view text(buffer);
        const std::size_t e = text.find('e');
        std::string mantissa;
        // Collecting digits alone drops the sign and whatever decimal point the locale uses, which
        // is why the comparison below is with the absolute value.
        for (char c : text.substr(0, e)) {
            if (IsDigit(c)) {
                mantissa.push_back(c);
            }
        }
        const int power = std::atoi(buffer + e + 1);
        const unsigned long long nearest = std::strtoull(mantissa.c_str(), nullptr, 10);
        for (const long long step : {0LL, 1LL, -1LL}) {
            // For step -1 the cast wraps around, and the unsigned addition then subtracts 1.
            const unsigned long long candidate = nearest + static_cast<unsigned long long>(step);
            // The candidate is written as a whole number with a shifted exponent: 12345 with power
            // 2 becomes "12345e-2".
            std::snprintf(buffer, sizeof buffer, "%llue%d", candidate, power - (count - 1));
            if (ConvertChecked<F>(buffer) != std::fabs(value)) {
                continue;
            }
            // The digit count may differ from `count`: 999 + 1 gives 1000, four digits instead of
            // three, which raises the exponent by 1.
            digits = std::to_string(candidate);
            // 9.99 + 1 carries into a new digit, 1.00 - 1 loses one.
            exponent = power + static_cast<int>(digits.size()) - count;
            while (digits.size() > 1 && digits.back() == '0') {
                digits.pop_back();
            }
            return;
        }
    }
    // Never reached: max_digits10 digits always read back.
    std::snprintf(buffer, sizeof buffer, "%.*e", MaxDigits<F> - 1, static_cast<double>(value));
    digits.assign(1, buffer[0]);
    exponent = 0;
#endif
}

std::string NotFinite(double value) {
    // NaN compares false with everything, so its sign has to come from signbit.
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    return value > 0 ? "inf" : "-inf";
}

template <class F>
std::string ShortestAny(F value) {
    if (!std::isfinite(value)) {
        return NotFinite(value);
    }
    // signbit also sees the sign of -0, which a comparison with 0 would miss.
    std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0) {
        return sign + "0";
    }
    std::string digits;
    int exponent = 0;
    ShortestDigits(value, digits, exponent);
    const int count = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (count > 1) {
        scientific += '.';
        scientific.append(digits, 1);
    }
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += power;

    std::string fixed;
    // True when no digit falls behind the point. The float 123456792 has the shortest digits
    // 12345679 and exponent 8; padding those with a zero would give 123456790, so the value itself
    // is printed. The largest double has 309 digits, which the buffer holds.
    if (exponent >= count - 1) {
        // A whole number: all of its digits, as exact as the type holds it.
        char buffer[400];
#if defined(__cpp_lib_to_chars)
        const std::to_chars_result written =
            std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                          std::chars_format::fixed, 0);
        fixed.assign(buffer, written.ptr);
#else
        std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(static_cast<double>(value)));
        fixed = buffer;
#endif
    } else if (exponent >= 0) {
        // Digits 12345 with exponent 2 split into "123" and "45".
        fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    } else {
        fixed = "0." + std::string(-exponent - 1, '0') + digits;
    }
    // 0.00015 takes 7 characters either way and stays fixed; 0.000015 takes 8 against the 7 of
    // "1.5e-05" and goes scientific.
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace

std::string Shortest(float value) {
    // The argument stays a float, so 0.1f gives "0.1" and not the longer digits of the double it
    // would widen to.
    return ShortestAny(value);
}

std::string Shortest(double value) {
    return ShortestAny(value);
}

std::string General(double value, int significantDigits) {
    if (!std::isfinite(value)) {
        return NotFinite(value);
    }
    char buffer[400];
    // printf would take a negative precision as none given and fall back to 6 digits, hence the
    // lower bound of 1.
    std::snprintf(buffer, sizeof buffer, "%.*g", significantDigits < 1 ? 1 : significantDigits,
                  value);
    return buffer;
}

ReadResult Read(std::string_view text, float& out) {
    return ReadAny(text, out);
}

ReadResult Read(std::string_view text, double& out) {
    return ReadAny(text, out);
}

}  // namespace tarn::number
