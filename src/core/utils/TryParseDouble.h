#pragma once

#include <string>
#include <string_view>

namespace tarn {

// Reads a number written either in the device's number format or with a point as the decimal
// separator, so stored texts stay readable after the user changes the device's language.
// Blanks around the number and a leading "+" are allowed, as are "inf" and "nan"; grouping
// separators are not. A value beyond a double's range becomes an infinity (or 0 when tiny).
// Text that fits neither form raises std::invalid_argument.
double TryParseDouble(std::string_view text);

// The same, with the device's decimal separator given ("," for many languages).
double TryParseDouble(std::string_view text, std::string_view decimalPoint);

// The decimal separator of the current C locale ("." unless the program chose another).
std::string CurrentDecimalPoint();

}  // namespace tarn
