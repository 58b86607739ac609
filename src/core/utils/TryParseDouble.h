#pragma once

#include <string_view>

#include "engine/services/Culture.h"

namespace tarn {

// Reads a number written either in the device's number format or with a point as the decimal
// separator, so stored texts stay readable after the user changes the device's language.
// Text that fits neither form raises FormatError (core/Errors.h).
double TryParseDouble(std::string_view text);

// The same with the device's number format given.
double TryParseDouble(std::string_view text, const Culture& culture);

}  // namespace tarn
