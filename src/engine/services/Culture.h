#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

namespace tarn {

// How numbers and dates are written for one language: the decimal separator and the date and
// time separators. The game knows its six languages (ru, en, ge, sp, fr, it) and the
// culture-independent form (Invariant: decimal point, "/" and ":"), which is what files meant
// for any device use. The current culture follows the device language and is what the player
// sees; the program sets it at start.
class Culture {
  public:
    // The culture-independent form.
    static const Culture& Invariant();
    // The culture of a game language code ("ru", "en", "ge", "sp", "fr", "it"; also "de" and
    // "es"), in any letter case; nullptr for any other code.
    static const Culture* ForLanguage(std::string_view code);
    // The culture of a POSIX locale name such as "de_DE.UTF-8" (its language part), or
    // Invariant when the language is not one of the game's ("C", "POSIX", empty).
    static const Culture& ForLocaleName(std::string_view localeName);

    // The process-wide current culture; Invariant until the program sets one.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    // "ru-RU", "en-US", "de-DE", "es-ES", "fr-FR", "it-IT"; empty for Invariant.
    const std::string& Name() const { return _name; }
    char DecimalSeparator() const { return _decimalSeparator; }
    const std::string& DateSeparator() const { return _dateSeparator; }
    const std::string& TimeSeparator() const { return _timeSeparator; }

    // General decimal form with at most `significantDigits` significant digits: fixed
    // notation, or "1.5E+20" / "1.5E-07" when the exponent is below -5 or reaches the
    // digit count; trailing zeros dropped; "NaN", "Infinity", "-Infinity".
    std::string FormatDouble(double value, int significantDigits = 15) const;
    std::string FormatFloat(float value, int significantDigits = 7) const;

    // Reads what FormatDouble writes: optional blanks, optional sign, digits with at most one
    // decimal separator (this culture's), optional exponent, optional blanks; also NaN and
    // [+-]Infinity in any letter case. Group separators are not accepted. Values beyond the
    // type's range read as infinity, tiny ones as zero. Empty when the text has another form.
    std::optional<double> ParseDouble(std::string_view text) const;
    std::optional<float> ParseFloat(std::string_view text) const;

    // Custom date patterns: yyyy; MM or M; dd or d; HH or H; mm or m; ss or s; f to fffffff
    // (fractions of a second); K (zone: nothing for Unspecified, "Z" for Utc, "+03:00" for
    // Local); "/" and ":" stand for this culture's date and time separators; text in quotes
    // and a character after "\" are literal, as is any other character. The one-letter
    // pattern "O" is the round-trip form yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK. Any other
    // pattern letter throws std::invalid_argument.
    std::string FormatDateTime(const DateTime& value, std::string_view pattern) const;
    // Reads a text that matches the pattern exactly (two-letter fields take two digits, one-
    // letter fields one or two). A text with "Z" or an offset is returned as Local time, one
    // without a zone as Unspecified. Empty when the text does not match or names no real date.
    std::optional<DateTime> ParseDateTimeExact(std::string_view text,
                                               std::string_view pattern) const;

    bool operator==(const Culture& other) const { return this == &other; }

    Culture(std::string name, char decimalSeparator, std::string dateSeparator,
            std::string timeSeparator);
    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

  private:
    std::string _name;
    char _decimalSeparator;
    std::string _dateSeparator;
    std::string _timeSeparator;
};

// Makes a culture current for a scope (tests), restoring the previous one after.
class ScopedCulture {
  public:
    explicit ScopedCulture(const Culture& culture) : _previous(&Culture::Current()) {
        Culture::SetCurrent(culture);
    }
    ~ScopedCulture() { Culture::SetCurrent(*_previous); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

  private:
    const Culture* _previous;
};

}  // namespace tarn
