/*
 * Tries the given culture first and the invariant one second, so a text that both accept takes the
 * device's reading; the one-argument form supplies the current culture.
 */
#include "core/utils/TryParseDouble.h"

#include <optional>
#include <string>

#include "core/Errors.h"

namespace tarn {

double TryParseDouble(std::string_view text) {
    return TryParseDouble(text, Culture::Current());
}

double TryParseDouble(std::string_view text, const Culture& culture) {
    std::optional<double> value = culture.ParseDouble(text);
    if (!value) {
        value = Culture::Invariant().ParseDouble(text);
    }
    if (!value) {
        throw FormatError("not a number: \"" + std::string(text) + "\"");
    }
    return *value;
}

}  // namespace tarn
