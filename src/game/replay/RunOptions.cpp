/*
 * Turns the command line into RunOptions, or throws UsageError with a message for the player.
 * Parse goes through the arguments in turn: it splits off an inline "=value", refuses window
 * options to the headless program, then matches the name and reads the value through a helper that
 * checks it. Rules about two options together come after the loop, so their order on the line does
 * not matter. Where an option is repeated, the last value holds.
 */
#include "game/replay/RunOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/base/NumberText.h"
#include "engine/base/Text.h"
#include "game/level/LevelIdToPath.h"
#include "game/replay/OptionTable.h"
#include "game/replay/Replay.h"

namespace tarn {

namespace {

// Wider than any screen, small enough for the window system's arithmetic.
constexpr int MaxWindowSide = 16384;

// A whole number from min to max; a number beyond max (or beyond what T holds) is "too
// large", anything else that is not a whole number from min is named as such.
template <class T>
T ReadWhole(std::string_view option, const std::string& text, T min,
            T max = std::numeric_limits<T>::max()) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars moves `end` past all the digits even when the number overflows, so an overflow
    // still counts as whole here.
    const bool whole = end == text.data() + text.size() && !text.empty() &&
                       (error == std::errc() || error == std::errc::result_out_of_range);
    // On an empty text this reads the string's terminating null, so it is false.
    const bool negative = text[0] == '-';
    // For --level, "99999999999" overflows int and is reported here as too large. "0", "12x" and
    // "-99999999999" go on to the next test, which asks for a whole number above 0.
    if (whole && !negative && (error == std::errc::result_out_of_range || value > max)) {
        throw UsageError(std::string(option) + " " + text::Printable(text) +
                         " is too large (at most " + std::to_string(max) + ")");
    }
    if (!whole || error != std::errc() || value < min) {
        throw UsageError(std::string(option) + " needs a whole number" +
                         (min > 0 ? " above 0" : "") + ", not '" + text::Printable(text) + "'");
    }
    return value;
}

float ReadSeconds(std::string_view option, const std::string& text) {
    float value = 0;
    // The range includes both ends, and NaN falls outside it since its comparisons are false.
    if (number::Read(text, value) != number::ReadResult::Ok || !RunLimits::FrameTimeFits(value)) {
        throw UsageError(std::string(option) + " needs a number of seconds from " +
                         number::Shortest(RunLimits::MinFrameTime) + " to " +
                         number::Shortest(RunLimits::MaxFrameTime) + ", not '" +
                         text::Printable(text) + "'");
    }
    return value;
}

// A language code or locale as the device gives it: letters first, then letters, digits and
// the separators of locale names ("de", "pt_BR", "fr_FR.UTF-8", "sr@latin").
std::string ReadLanguage(std::string_view option, const std::string& text) {
    // The cast is needed because isalpha and isalnum are undefined for a negative char, which
    // bytes of UTF-8 letters can be.
    bool ok = std::isalpha(static_cast<unsigned char>(text[0])) != 0;
    for (char c : text) {
        ok = ok && (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' ||
                    c == '.' || c == '@');
    }
    if (!ok) {
        throw UsageError(std::string(option) + " needs a language code such as en or de_DE, not '" +
                         text::Printable(text) + "'");
    }
    return text;
}

}  // namespace

RunOptions RunOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 to skip argv[0], the program's own name.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return Parse(args);
}

RunOptions RunOptions::Parse(const std::vector<std::string>& args, ProgramKind kind) {
    RunOptions o;
    o.headless = kind == ProgramKind::Headless;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names starting with "--" are split, at the first '=': "--level-file=a=b.json" gives
        // the value "a=b.json".
        if (name.rfind("--", 0) == 0) {
            if (auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        auto flag = [&] {
            // An empty value counts too, so "--headless=" is refused.
            if (inlineValue) {
                throw UsageError(name + " takes no value");
            }
        };
        auto value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= args.size()) {
                throw UsageError(name + " needs a value");
            }
            // Moves the loop on past the value. The next argument is taken whatever it looks like,
            // so "--seed -5" reaches ReadWhole and is refused there with its own message.
            return args[++i];
        };
        // For file names, directories and the language, where an empty value as in "--trace=" is
        // refused; ReadWhole turns an empty one down by itself.
        auto text = [&]() {
            std::string v = value();
            if (v.empty()) {
                throw UsageError(name + " needs a value");
            }
            return v;
        };

        // Comes before the value is read, so the complaint is about the window and not about a
        // missing value. It goes by the program: the game run with --headless still accepts window
        // options.
        if (kind == ProgramKind::Headless) {
            if (const OptionDoc* option = FindOption(name); option && option->windowOnly) {
                throw UsageError(name + " needs a window: " + ProgramName(kind) + " has none (" +
                                 ProgramName(ProgramKind::Game) + " opens one)");
            }
        }
        if (name == "--help" || name == "-h") {
            // Parsing goes on after --help, so a wrong option later on the line still throws.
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
            o.headless = true;
        } else if (name == "--level") {
            o.level = ReadWhole<int>(name, value(), 1, LevelIdToPath::MaxLevel);
        } else if (name == "--level-file") {
            o.levelFile = text();
        } else if (name == "--fixed-dt") {
            o.fixedDt = ReadSeconds(name, value());
        } else if (name == "--frames") {
            // The limit of 1000000000 fits a 32-bit int, so the conversion loses nothing.
            o.frames = ReadWhole<int>(name, value(), 1, int(RunLimits::MaxFrames));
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
                throw UsageError("--window needs a size WIDTHxHEIGHT, not '" +
                                 text::Printable(size) + "'");
            }
            // "1280x800" splits at index 4 into 1280 and 800; "800x600x2" leaves "600x2" for the
            // height, which ReadWhole refuses.
            o.windowWidth = ReadWhole<int>(name, size.substr(0, x), 1, MaxWindowSide);
            o.windowHeight = ReadWhole<int>(name, size.substr(x + 1), 1, MaxWindowSide);
        } else if (name == "--fullscreen") {
            flag();
            o.fullscreen = true;
        } else if (name == "--screenshot") {
            o.screenshot = text();
        } else if (name == "--screenshot-frame") {
            o.screenshotFrame = ReadWhole<int>(name, value(), 1, int(RunLimits::MaxFrames));
        } else {
            // No value was taken, so args[i] is still the option as typed, with its "=value" if it
            // had one.
            throw UsageError("unknown option '" + text::Printable(args[i]) + "'");
        }
    }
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

const char* RunOptions::Usage(ProgramKind kind) {
    // Static, so the returned pointer stays valid after the call; both texts are built on the
    // first one.
    static const std::string game = HelpText(ProgramKind::Game);
    static const std::string headless = HelpText(ProgramKind::Headless);
    return (kind == ProgramKind::Headless ? headless : game).c_str();
}

}  // namespace tarn
