/*
 * Turns numbers and dates into text and back, with the separators of one culture. The number
 * functions share two templates that work on the '.' form used by the number helpers and swap the
 * culture's separator in or out. Both date functions first cut the pattern into tokens with
 * Tokenize, then walk those tokens, one writing and the other reading. The cultures built here are
 * function-local statics, and the current one is an atomic pointer to a culture object.
 */
#include "engine/services/Culture.h"

#include "engine/base/NumberText.h"
#include "engine/base/Text.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <vector>

namespace tarn {

namespace {

// Holds a bare address, so a culture passed to SetCurrent must stay alive for as long as it is
// current. Being a function-local static, the slot is ready even when first used during static
// initialisation.
std::atomic<const Culture*>& CurrentSlot() {
    static std::atomic<const Culture*> current{&Culture::Invariant()};
    return current;
}

using text::EqualsIgnoreCase;
using text::IsBlank;
using text::Trim;

// Accepts ASCII digits only, whatever the C locale, which keeps text[pos] - '0' within 0 to 9 in
// ReadDigits.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// NaN and the infinities are answered first, so number::General is given finite values only. Its
// text is then patched character by character: with ',' as the separator, 1.5e+20 becomes 1,5E+20.
template <class F>
std::string FormatGeneral(F value, int significantDigits, char decimalSeparator) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::string text = number::General(value, significantDigits);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        } else if (c == '.') {
            c = decimalSeparator;
        }
    }
    return text;
}

// Checks the grammar by hand while building a copy with '.' and 'e' for number::Read: in a comma
// culture "1,5E+3" is handed over as "1.5e+3".
template <class F>
std::optional<F> ParseGeneral(std::string_view text, char decimalSeparator) {
    text = Trim(text);
    std::string_view unsigned_text = text;
    bool negative = false;
    // The sign is split off so that the infinity test and the digit loops see the bare number. A
    // '+' is dropped; only '-' is passed on.
    if (!unsigned_text.empty() && (unsigned_text.front() == '+' || unsigned_text.front() == '-')) {
        negative = unsigned_text.front() == '-';
        unsigned_text.remove_prefix(1);
    }
    // Compared with the whole text, sign included, so "-NaN" does not match here and is refused
    // later for having no digits.
    if (EqualsIgnoreCase(text, "NaN")) {
        return std::numeric_limits<F>::quiet_NaN();
    }
    if (EqualsIgnoreCase(unsigned_text, "Infinity")) {
        return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    }

    // Rewrite into the form the standard reader takes, checking the grammar on the way.
    std::string normal;
    if (negative) {
        normal.push_back('-');
    }
    size_t i = 0;
    // Set by a digit on either side of the separator, so in a comma culture "5," and ",5" pass
    // this check, while "," alone and an empty text do not.
    bool anyDigit = false;
    while (i < unsigned_text.size() && IsDigit(unsigned_text[i])) {
        anyDigit = true;
        normal.push_back(unsigned_text[i++]);
    }
    if (i < unsigned_text.size() && unsigned_text[i] == decimalSeparator) {
        normal.push_back('.');
        ++i;
        while (i < unsigned_text.size() && IsDigit(unsigned_text[i])) {
            anyDigit = true;
            normal.push_back(unsigned_text[i++]);
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    if (i < unsigned_text.size() && (unsigned_text[i] == 'e' || unsigned_text[i] == 'E')) {
        normal.push_back('e');
        ++i;
        if (i < unsigned_text.size() && (unsigned_text[i] == '+' || unsigned_text[i] == '-')) {
            normal.push_back(unsigned_text[i++]);
        }
        // An exponent mark needs at least one digit after it: "1e" and "1e+" are refused.
        if (i >= unsigned_text.size() || !IsDigit(unsigned_text[i])) {
            return std::nullopt;
        }
        while (i < unsigned_text.size() && IsDigit(unsigned_text[i])) {
            normal.push_back(unsigned_text[i++]);
        }
    }
    // Catches whatever the steps above did not consume, such as a second separator, a group
    // separator or a blank between digits.
    if (i != unsigned_text.size()) {
        return std::nullopt;
    }

    F value{};
    // Too large or too small for the type reads as the nearest it can hold: an infinity or 0.
    if (number::Read(normal, value) == number::ReadResult::Invalid) {
        return std::nullopt;
    }
    return value;
}

// One piece of a date pattern: a field letter repeated `count` times, or literal text.
struct PatternToken {
    char field = 0;  // 0 for literal text
    int count = 0;
    std::string literal;
};

// Cuts a pattern into fields and literal text. The culture's separators are filled in here, so
// callers meet them as plain literals. A bad pattern throws before a caller has written or read
// anything.
std::vector<PatternToken> Tokenize(std::string_view pattern, const Culture& culture) {
    if (pattern == "O" || pattern == "o") {
        // The colons are quoted because a bare ':' would be replaced by the culture's time
        // separator, and this form must be the same in every culture.
        pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    } else if (pattern.size() == 1 && ((pattern[0] >= 'a' && pattern[0] <= 'z') ||
                                       (pattern[0] >= 'A' && pattern[0] <= 'Z'))) {
        // One letter alone names a standard form elsewhere; only "O" is known here.
        throw std::invalid_argument("unsupported date pattern: " + std::string(pattern));
    }
    std::vector<PatternToken> tokens;
    // Extends the last token when that is literal already, so neighbouring separators, quoted text
    // and escaped characters end up in one token.
    auto addLiteral = [&tokens](std::string_view text) {
        if (tokens.empty() || tokens.back().field != 0) {
            tokens.push_back({});
        }
        tokens.back().literal += text;
    };
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        switch (c) {
            case 'y':
            case 'M':
            case 'd':
            case 'H':
            case 'm':
            case 's':
            case 'f':
            case 'K': {
                // A run of the same letter is one field: "HHmm" gives H with count 2, then m with
                // count 2.
                size_t end = i;
                while (end < pattern.size() && pattern[end] == c) {
                    ++end;
                }
                int count = static_cast<int>(end - i);
                // Exactly four y, up to seven f, a single K, and one or two of the other letters;
                // "yy" and "MMM" therefore throw.
                bool supported = (c == 'y' && count == 4) || (c == 'f' && count <= 7) ||
                                 (c == 'K' && count == 1) ||
                                 (c != 'y' && c != 'f' && c != 'K' && count <= 2);
                if (!supported) {
                    throw std::invalid_argument("unsupported date pattern field " +
                                                std::string(count, c) + " in " +
                                                std::string(pattern));
                }
                tokens.push_back({c, count, {}});
                i = end;
                break;
            }
            case '/':
                addLiteral(culture.DateSeparator());
                ++i;
                break;
            case ':':
                addLiteral(culture.TimeSeparator());
                ++i;
                break;
            case '\'':
            case '"': {
                // The closing quote must be the same character as the opening one, so one kind of
                // quote can stand inside the other. A backslash has no special meaning between
                // quotes.
                size_t end = pattern.find(c, i + 1);
                if (end == std::string_view::npos) {
                    throw std::invalid_argument("unclosed quote in date pattern " +
                                                std::string(pattern));
                }
                addLiteral(pattern.substr(i + 1, end - i - 1));
                i = end + 1;
                break;
            }
            case '\\':
                if (i + 1 >= pattern.size()) {
                    throw std::invalid_argument("date pattern ends with \\: " +
                                                std::string(pattern));
                }
                // Takes the next character as it is, even a field letter: \d stands for the letter
                // d.
                addLiteral(pattern.substr(i + 1, 1));
                i += 2;
                break;
            default:
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                    throw std::invalid_argument("unsupported date pattern letter " +
                                                std::string(1, c) + " in " + std::string(pattern));
                }
                addLiteral(std::string_view(&pattern[i], 1));
                ++i;
                break;
        }
    }
    return tokens;
}

// Pads with zeros but never cuts: 7 with minDigits 2 gives 07, and 123 gives 123. The widths
// passed here are at most 7, well within the buffer.
void AppendNumber(std::string& out, int value, int minDigits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", minDigits, value);
    out += buffer;
}

// Reads exactly `count` digits, or one or two when count is 1.
bool ReadDigits(std::string_view text, size_t& pos, int count, int& value) {
    int minDigits = count;
    int maxDigits = count == 1 ? 2 : count;
    int read = 0;
    value = 0;
    // Stopping at maxDigits lets adjoining fields be told apart: under yyyyMMdd, 20240315 reads as
    // 2024, 3 and 15. Fields have at most seven digits, so value cannot overflow. On failure pos
    // may already have moved, and callers then give up on the text.
    while (read < maxDigits && pos < text.size() && IsDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++read;
    }
    return read >= minDigits;
}

}  // namespace

Culture::Culture(std::string name, char decimalSeparator, std::string dateSeparator,
                 std::string timeSeparator)
    : _name(std::move(name)),
      _decimalSeparator(decimalSeparator),
      _dateSeparator(std::move(dateSeparator)),
      _timeSeparator(std::move(timeSeparator)) {}

const Culture& Culture::Invariant() {
    static const Culture invariant("", '.', "/", ":");
    return invariant;
}

// The cultures are statics, so the returned pointer stays good and can be handed to SetCurrent.
// "ge" and "de" lead to the same object, as do "sp" and "es", which matters because operator==
// compares addresses.
const Culture* Culture::ForLanguage(std::string_view code) {
    static const Culture ru("ru-RU", ',', ".", ":");
    static const Culture en("en-US", '.', "/", ":");
    static const Culture de("de-DE", ',', ".", ":");
    static const Culture es("es-ES", ',', "/", ":");
    static const Culture fr("fr-FR", ',', "/", ":");
    static const Culture it("it-IT", ',', "/", ":");
    struct Entry {
        const char* code;
        const Culture* culture;
    };
    static const Entry table[] = {{"ru", &ru}, {"en", &en}, {"ge", &de}, {"de", &de},
                                  {"sp", &es}, {"es", &es}, {"fr", &fr}, {"it", &it}};
    for (const Entry& entry : table) {
        if (EqualsIgnoreCase(code, entry.code)) {
            return entry.culture;
        }
    }
    return nullptr;
}

const Culture& Culture::ForLocaleName(std::string_view localeName) {
    // "de_DE.UTF-8" and "de-DE" are both cut to "de". Without a separator end is npos, and substr
    // keeps the whole name.
    size_t end = localeName.find_first_of("_.@-");
    const Culture* culture = ForLanguage(localeName.substr(0, end));
    return culture != nullptr ? *culture : Invariant();
}

const Culture& Culture::Current() {
    return *CurrentSlot().load();
}

void Culture::SetCurrent(const Culture& culture) {
    CurrentSlot().store(&culture);
}

std::string Culture::FormatDouble(double value, int significantDigits) const {
    return FormatGeneral(value, significantDigits, _decimalSeparator);
}

std::string Culture::FormatFloat(float value, int significantDigits) const {
    return FormatGeneral(value, significantDigits, _decimalSeparator);
}

std::optional<double> Culture::ParseDouble(std::string_view text) const {
    return ParseGeneral<double>(text, _decimalSeparator);
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
    return ParseGeneral<float>(text, _decimalSeparator);
}

std::string Culture::FormatDateTime(const DateTime& value, std::string_view pattern) const {
    std::string out;
    for (const PatternToken& token : Tokenize(pattern, *this)) {
        switch (token.field) {
            case 0:
                out += token.literal;
                break;
            case 'y':
                AppendNumber(out, value.year, 4);
                break;
            case 'M':
                AppendNumber(out, value.month, token.count);
                break;
            case 'd':
                AppendNumber(out, value.day, token.count);
                break;
            case 'H':
                AppendNumber(out, value.hour, token.count);
                break;
            case 'm':
                AppendNumber(out, value.minute, token.count);
                break;
            case 's':
                AppendNumber(out, value.second, token.count);
                break;
            case 'f': {
                // The fraction is written as seven digits and then cut, not rounded: 50000 ticks
                // give 0050000, of which fff keeps 005.
                std::string digits;
                AppendNumber(digits, value.ticks, 7);
                out += digits.substr(0, static_cast<size_t>(token.count));
                break;
            }
            case 'K':
                if (value.kind == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (value.kind == DateTimeKind::Local) {
                    int offset = value.UtcOffsetMinutes();
                    // The sign is written before the division, because an offset of -30 minutes
                    // has 0 hours and would lose it. -210 gives -03:30.
                    out += offset < 0 ? '-' : '+';
                    offset = offset < 0 ? -offset : offset;
                    AppendNumber(out, offset / 60, 2);
                    // A fixed colon, not the culture's time separator; the K branch of
                    // ParseDateTimeExact expects the same.
                    out += ':';
                    AppendNumber(out, offset % 60, 2);
                }
                break;
        }
    }
    return out;
}

// Reads the text from left to right with pos as the cursor. The first switch matches literals and
// the zone, or reads a number; the second stores that number in its field. Fields absent from the
// pattern keep the defaults of DateTime. A bad pattern throws, while a text that does not match
// gives nullopt.
std::optional<DateTime> Culture::ParseDateTimeExact(std::string_view text,
                                                    std::string_view pattern) const {
    DateTime result;
    size_t pos = 0;
    bool hasZone = false;
    int offsetMinutes = 0;
    for (const PatternToken& token : Tokenize(pattern, *this)) {
        int number = 0;
        switch (token.field) {
            case 0:
                // pos never passes the end of the text, so substr cannot throw; a text that stops
                // too early gives a shorter piece and fails to match.
                if (text.substr(pos, token.literal.size()) != token.literal) {
                    return std::nullopt;
                }
                pos += token.literal.size();
                // Goes on to the next token, past the second switch, since no number was read.
                continue;
            case 'K':
                // A missing zone is accepted: nothing is consumed and hasZone stays false.
                if (pos < text.size() && text[pos] == 'Z') {
                    hasZone = true;
                    ++pos;
                } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
                    const bool negative = text[pos] == '-';
                    ++pos;
                    int hours = 0;
                    int minutes = 0;
                    if (!ReadDigits(text, pos, 2, hours) || pos >= text.size() ||
                        text[pos] != ':') {
                        return std::nullopt;
                    }
                    ++pos;
                    // The largest offset accepted is 14:59 in either direction.
                    if (!ReadDigits(text, pos, 2, minutes) || hours > 14 || minutes > 59) {
                        return std::nullopt;
                    }
                    hasZone = true;
                    offsetMinutes = (negative ? -1 : 1) * (hours * 60 + minutes);
                }
                continue;
            default:
                if (!ReadDigits(text, pos, token.count, number)) {
                    return std::nullopt;
                }
                break;
        }
        switch (token.field) {
            case 'y':
                result.year = number;
                break;
            case 'M':
                result.month = number;
                break;
            case 'd':
                result.day = number;
                break;
            case 'H':
                result.hour = number;
                break;
            case 'm':
                result.minute = number;
                break;
            case 's':
                result.second = number;
                break;
            case 'f':
                // Scales the fraction up to seven digits, the unit of ticks: 25 read with ff
                // becomes 2500000.
                for (int i = token.count; i < 7; ++i) {
                    number *= 10;
                }
                result.ticks = number;
                break;
        }
    }
    // Text left over after the last token is refused. ReadDigits looks only at digits, so a month
    // of 13 gets this far and is stopped by IsValid, before the date arithmetic below.
    if (pos != text.size() || !result.IsValid()) {
        return std::nullopt;
    }
    // The fields are in the zone the text names, so the offset is subtracted to reach UTC: 12:00
    // with +03:00 is 09:00 UTC. The result is then given in this device's local time, not in the
    // zone of the text.
    if (hasZone) {
        DateTime utc = DateTime::FromSecondsSinceEpoch(
            result.SecondsSinceEpoch() - offsetMinutes * 60LL, result.ticks, DateTimeKind::Utc);
        DateTime local = utc.ToLocalTime();
        // An offset can carry the first or the last day of the calendar past its end.
        if (!utc.IsValid() || !local.IsValid()) {
            return std::nullopt;
        }
        return local;
    }
    return result;
}

}  // namespace tarn
