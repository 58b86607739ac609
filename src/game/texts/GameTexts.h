#pragma once

#include <initializer_list>
#include <string>
#include <unordered_map>

namespace tarn {

// The English texts of every text id the screens use, built into the game so that the
// screens stay readable when the localization file cannot be loaded.
class GameTexts {
  public:
    static const std::unordered_map<std::string, std::string>& English();
    // The text with its "{0}" replaced by the number (or the value); unchanged when it has
    // none.
    static std::string Fill(std::string text, int number) {
        return Fill(std::move(text), std::to_string(number));
    }
    static std::string Fill(std::string text, const std::string& value) {
        if (std::size_t at = text.find("{0}"); at != std::string::npos) {
            text.replace(at, 3, value);
        }
        return text;
    }
    // The text with "{0}", "{1}", ... replaced by the values in turn.
    static std::string Fill(std::string text, std::initializer_list<std::string> values) {
        int index = 0;
        for (const std::string& value : values) {
            const std::string mark = "{" + std::to_string(index++) + "}";
            if (std::size_t at = text.find(mark); at != std::string::npos) {
                text.replace(at, mark.size(), value);
            }
        }
        return text;
    }
    // The resource path of the localization file.
    static constexpr const char* LocalizationFile = "I18N";
};

}  // namespace tarn
