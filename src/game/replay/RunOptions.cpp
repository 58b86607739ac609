/*
 * Turns the command line into a RunOptions value, or throws a UsageError that says what was wrong.
 * Parse walks the words by index, cuts an inline "=value" off the option's name and finds the name
 * in one chain of branches; lambdas fetch the value and the Read functions check and convert it.
 * Rules between options are tested after the loop, so the order of the words does not matter to
 * them. A value option given twice keeps its last value.
 */
#include "game/replay/RunOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "game/level/LevelIdToPath.h"

namespace tarn {

namespace {

// The number must fill the text from first character to last: "12" passes, "12x", " 12", "+12" and
// "" do not. A number too big for T is refused through the error code, and so is "-1" for an
// unsigned T, since from_chars reads a minus sign only for signed types.
template <class T>
T ReadWhole(std::string_view option, const std::string& text, T min) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min) {
        throw UsageError(std::string(option) + " needs a whole number" +
                         (min > 0 ? " above 0" : "") + ", not '" + text + "'");
    }
    return value;
}

float ReadSeconds(std::string_view option, const std::string& text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", and a nan would slip past the test against 0, so
    // isfinite turns both away. "1/60" fails because reading stops at the slash.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0) {
        throw UsageError(std::string(option) + " needs a number of seconds above 0, not '" + text +
                         "'");
    }
    return value;
}

// A language code or locale as the device gives it: letters first, then letters, digits and
// the separators of locale names ("de", "pt_BR", "fr_FR.UTF-8", "sr@latin").
std::string ReadLanguage(std::string_view option, const std::string& text) {
    // The cast is needed because a plain char may be negative, which isalpha must not be given. An
    // empty text yields the null character here and is refused.
    bool ok = std::isalpha(static_cast<unsigned char>(text[0])) != 0;
    for (char c : text) {
        ok = ok && (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' ||
                    c == '.' || c == '@');
    }
    if (!ok) {
        throw UsageError(std::string(option) + " needs a language code such as en or de_DE, not '" +
                         text + "'");
    }
    return text;
}

}  // namespace

RunOptions RunOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return Parse(args);
}

RunOptions RunOptions::Parse(const std::vector<std::string>& args) {
    RunOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.rfind("--", 0) == 0) {
            // Cuts at the first "=", so "--record=a=b" gives the name "--record" and the value
            // "a=b". Words with a single dash are not cut: "-h=1" ends as an unknown option.
            if (auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        // Branches without a value call this first; otherwise the "yes" of "--headless=yes" would
        // be dropped silently.
        auto flag = [&] {
            if (inlineValue) {
                throw UsageError(name + " takes no value");
            }
        };
        // Taking the next word moves the loop's i past it, so a branch must call this only once.
        // The word is taken whatever it looks like: "--seed -1" fails in ReadWhole as a bad
        // number, not as an unknown option.
        auto value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= args.size()) {
                throw UsageError(name + " needs a value");
            }
            return args[++i];
        };
        // Refuses both "--trace=" and an empty next word; the number readers refuse empty text
        // themselves.
        auto text = [&]() {
            std::string v = value();
            if (v.empty()) {
                throw UsageError(name + " needs a value");
            }
            return v;
        };

        if (name == "--help" || name == "-h") {
            flag();
            o.help = true;
        } else if (name == "--editor") {
            flag();
            o.editor = true;
        } else if (name == "--headless") {
            flag();
            o.headless = true;
        } else if (name == "--control") {
            flag();
            o.control = true;
            // Nothing sets headless back to false, so this holds wherever --control stands.
            o.headless = true;
        } else if (name == "--level") {
            int n = ReadWhole<int>(name, value(), 1);
            // ReadWhole has already refused numbers below 1. The usage text spells out its range
            // by hand and must follow MaxLevel.
            if (n > LevelIdToPath::MaxLevel) {
                throw UsageError("--level goes from 1 to " +
                                 std::to_string(LevelIdToPath::MaxLevel) + ", not " +
                                 std::to_string(n));
            }
            o.level = n;
        } else if (name == "--level-file") {
            o.levelFile = text();
        } else if (name == "--fixed-dt") {
            o.fixedDt = ReadSeconds(name, value());
        } else if (name == "--frames") {
            o.frames = ReadWhole<int>(name, value(), 1);
        } else if (name == "--seed") {
            o.seed = ReadWhole<std::uint64_t>(name, value(), 0);
        } else if (name == "--shuffle") {
            o.shuffle = ReadWhole<std::uint64_t>(name, value(), 0);
        } else if (name == "--replay") {
            o.replay = text();
        } else if (name == "--record") {
            o.record = text();
        } else if (name == "--trace") {
            o.trace = text();
        } else if (name == "--data-dir") {
            o.dataDir = text();
        } else if (name == "--assets") {
            o.assets = text();
        } else if (name == "--lang") {
            o.lang = ReadLanguage(name, text());
        } else if (name == "--window") {
            std::string size = value();
            auto x = size.find('x');
            if (x == std::string::npos) {
                throw UsageError("--window needs a size WIDTHxHEIGHT, not '" + size + "'");
            }
            // "1280x800" has its x at 4, giving "1280" and "800". "800x" fails on the empty
            // height, and "1x2x3" fails because the height "2x3" is not read to its end.
            o.windowWidth = ReadWhole<int>(name, size.substr(0, x), 1);
            o.windowHeight = ReadWhole<int>(name, size.substr(x + 1), 1);
        } else if (name == "--fullscreen") {
            flag();
            o.fullscreen = true;
        } else if (name == "--screenshot") {
            o.screenshot = text();
        } else if (name == "--screenshot-frame") {
            o.screenshotFrame = ReadWhole<int>(name, value(), 1);
        } else {
            throw UsageError("unknown option '" + args[i] + "'");
        }
    }
    // Tested once all words are read, so --screenshot may come after --screenshot-frame. This
    // relies on both fields staying unset until given.
    if (o.screenshotFrame && !o.screenshot) {
        throw UsageError("--screenshot-frame needs --screenshot FILE");
    }
    if (o.control && o.replay) {
        throw UsageError("--control and --replay cannot be used together");
    }
    if (o.level && o.levelFile) {
        throw UsageError("--level and --level-file cannot be used together");
    }
    return o;
}

// The defaults named in this text are not filled in by Parse, which leaves those fields unset. A
// new option needs a line here as well as a branch there.
const char* RunOptions::Usage() {
    return "usage: tarnhollow [--level N | --level-file PATH] [--headless] [--fixed-dt SECONDS]\n"
           "                  [--frames N] [--seed N] [--replay FILE] [--record FILE]\n"
           "                  [--trace FILE] [--data-dir DIR] [--assets DIR] [--shuffle SEED]\n"
           "                  [--window WxH] [--fullscreen] [--screenshot FILE]\n"
           "                  [--screenshot-frame N] [--lang CODE] [--editor] [--control]\n"
           "\n"
           "  --level N          play level N (1 to 30)\n"
           "  --level-file PATH  play the level file at PATH\n"
           "  --headless         run without a window or sound\n"
           "  --control          run headless, driven by commands on standard input, one JSON\n"
           "                     line answering each (see docs/REPLAY.md)\n"
           "  --fixed-dt S       every frame lasts S seconds (default 1/60)\n"
           "  --frames N         stop after N frames\n"
           "  --seed N           seed of the random source\n"
           "  --replay FILE      play the recorded input of FILE\n"
           "  --record FILE      write the input of this run to FILE\n"
           "  --trace FILE       write every bus event and question to FILE, one JSON line each\n"
           "  --data-dir DIR     keep preferences and exported levels in DIR\n"
           "  --assets DIR       read the game's data from DIR\n"
           "  --shuffle SEED     call components in a shuffled order within each phase\n"
           "  --window WxH       open the window at that size (default 1280x800)\n"
           "  --fullscreen       start in fullscreen (F11 or Alt+Enter switch)\n"
           "  --screenshot FILE  save a frame of the window as a PNG picture\n"
           "  --screenshot-frame N  the frame to save (default 60)\n"
           "  --lang CODE        show the texts in this language instead of the system's\n"
           "                     (en, ru, de or ge, es or sp, fr, it; others show English)\n"
           "  --editor           build levels: open the level of --level or --level-file, or an\n"
           "                     empty map, in the level editor\n";
}

}  // namespace tarn
