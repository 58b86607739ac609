#pragma once

#include <string>
#include <string_view>

// Number text that every build reads and writes the same way, whatever its standard library
// offers: the level, replay and preference files keep one text form for each number.
namespace tarn::number {

// The shortest text that reads back as exactly `value`: fixed notation ("0.25", "1234567",
// "-0") or exponent notation ("1e+10", "1.5e-05"), whichever is shorter, fixed on a tie.
// Whole numbers too large to need a point are written with all their digits ("123456792").
// Not finite: "inf", "-inf", "nan", "-nan".
std::string Shortest(float value);
std::string Shortest(double value);

// printf's "%.*g": at most `significantDigits` significant digits (at least 1), trailing zeros
// dropped, exponent notation ("1.5e+20", "1e-07") when the exponent is below -4 or reaches
// the digit count. Not finite: "inf", "-inf", "nan", "-nan".
std::string General(double value, int significantDigits);

enum class ReadResult {
    Ok,
    Invalid,     // not a number text as a whole
    OutOfRange,  // a number, but too large (read as an infinity) or too small (read as 0)
};

// Reads a whole text: an optional '-', digits with an optional '.' (".5" and "1." too), an
// optional exponent ('e' or 'E', optional sign, digits); or "inf", "infinity", "nan",
// "nan(...)" in any letter case. No blanks, no '+' in front, no hexadecimal. The nearest value
// of the type; out of range, the signed infinity or signed zero the number rounds towards.
// `out` is left unchanged when the text is Invalid.
ReadResult Read(std::string_view text, float& out);
ReadResult Read(std::string_view text, double& out);

}  // namespace tarn::number
