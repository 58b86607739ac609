#include "core/utils/TryParseDouble.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace tarn {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::optional<double> ParseInFormat(std::string_view text, std::string_view decimalPoint) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    std::string s;
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (decimalPoint == ".") {
        s = text;
    } else {
        // In this format a point is no decimal separator, so a text with one is not written in it.
        if (text.find('.') != std::string_view::npos) {
            return std::nullopt;
        }
        s = text;
        if (std::size_t at = s.find(decimalPoint); at != std::string::npos) {
            s.replace(at, decimalPoint.size(), ".");
        }
    }
    if (s.empty() || s.front() == '-' || s.front() == '+') {
        return std::nullopt;
    }
    const char* begin = s.data();
    const char* end = begin + s.size();
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range) {
        long double wide = 0.0L;
        auto [wptr, wec] = std::from_chars(begin, end, wide);
        if (wec != std::errc() || wptr != end) {
            return std::nullopt;
        }
        value = std::fabs(wide) > std::numeric_limits<double>::max()
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
        ptr = end;
        ec = std::errc();
    }
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

std::string CurrentDecimalPoint() {
    const std::lconv* conv = std::localeconv();
    if (conv == nullptr || conv->decimal_point == nullptr || *conv->decimal_point == '\0') {
        return ".";
    }
    return conv->decimal_point;
}

double TryParseDouble(std::string_view text) {
    return TryParseDouble(text, CurrentDecimalPoint());
}

double TryParseDouble(std::string_view text, std::string_view decimalPoint) {
    if (decimalPoint.empty()) {
        decimalPoint = ".";
    }
    if (std::optional<double> v = ParseInFormat(text, decimalPoint)) {
        return *v;
    }
    if (std::optional<double> v = ParseInFormat(text, ".")) {
        return *v;
    }
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) {
        shown += "...";
    }
    throw std::invalid_argument("not a number: \"" + shown + "\"");
}

}  // namespace tarn
