/*
 * Reads and writes the text form of a replay. Parse walks the text line by line: the magic line
 * must come first, then the optional frame-time and seed, then the steps in frame order. A breach
 * throws ReplayFormatError with the source and line number, so a caller never gets a half-read
 * replay. Load feeds a file's text to Parse, and Save stores what Write produces, which keeps to
 * the same order.
 */
#include "game/replay/Replay.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "engine/base/NumberText.h"
#include "engine/services/Files.h"

namespace tarn {

namespace {

constexpr std::string_view kMagic = "tarnhollow-replay";

// A carriage return is cut at the end only, which is enough for files with Windows line ends to
// read the same.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// The first word of `line`, and `line` left at what follows it.
std::string_view TakeWord(std::string_view& line) {
    line = Trim(line);
    std::size_t end = line.find_first_of(" \t");
    std::string_view word = line.substr(0, end);
    // What is left keeps its inner spaces: from "90 drop /my levels/a.json", two calls leave "/my
    // levels/a.json" whole.
    line = end == std::string_view::npos ? std::string_view() : Trim(line.substr(end));
    return word;
}

template <class T>
bool ReadNumber(std::string_view text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        return number::Read(text, out) == number::ReadResult::Ok;
    } else {
        // The whole text must be the number, so "12x" and "12 " fail. On overflow from_chars
        // reports an error and leaves `out` as it was.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size();
    }
}

}  // namespace

// Write puts these words into the file and Parse compares against the same ones, so the two must
// change together.
const char* ToString(ReplayAction action) {
    switch (action) {
        case ReplayAction::Press:
            return "press";
        case ReplayAction::Release:
            return "release";
        case ReplayAction::Click:
            return "click";
        case ReplayAction::Drop:
            return "drop";
    }
    return "unknown";
}

Replay Replay::Parse(std::string_view text, std::string_view source) {
    Replay replay;
    bool sawMagic = false;
    bool sawStep = false;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final newline the last line is whatever remains, and emptying `text` then ends
        // the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        auto fail = [&](const std::string& what) {
            throw ReplayFormatError(std::string(source) + ": line " + std::to_string(lineNumber) +
                                    ": " + what);
        };
        line = Trim(line);
        // Blank and comment lines may stand anywhere, even above the magic line, and still count
        // in the line numbers.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string_view rest = line;
        std::string_view word = TakeWord(rest);
        if (!sawMagic) {
            int version = 0;
            if (word != kMagic || !ReadNumber(rest, version)) {
                fail("not a replay: the first line must be \"tarnhollow-replay " +
                     std::to_string(FormatVersion) + "\"");
            }
            if (version != FormatVersion) {
                fail("replay format " + std::to_string(version) +
                     " is not known (this game reads " + std::to_string(FormatVersion) + ")");
            }
            sawMagic = true;
            continue;
        }
        // Either header line may be left out, which keeps the default of Replay, or come twice,
        // where the last one holds.
        if (word == "frame-time" || word == "seed") {
            if (sawStep) {
                fail("\"" + std::string(word) + "\" belongs in the header, before the first step");
            }
            if (word == "frame-time") {
                if (!ReadNumber(rest, replay.frameTime)) {
                    fail("frame-time needs a number of seconds");
                }
                if (!RunLimits::FrameTimeFits(replay.frameTime)) {
                    fail("frame-time " + std::string(rest) + " is outside " +
                         number::Shortest(RunLimits::MinFrameTime) + " to " +
                         number::Shortest(RunLimits::MaxFrameTime) + " seconds");
                }
            } else if (!ReadNumber(rest, replay.seed)) {
                fail("seed needs a whole number");
            }
            continue;
        }
        ReplayStep step;
        const bool digits =
            !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
        // Tells two errors apart. "0" reads as a number below 1 and fails here. Twenty nines are
        // digits but overflow, so ReadNumber returns false, this test lets them by and the next
        // one reports the frame as too large.
        if (!digits || (ReadNumber(word, step.frame) && step.frame < 1)) {
            fail(
                "expected \"FRAME press|release|click CONTROL\" or \"FRAME drop FILE\" with a "
                "frame from 1");
        }
        if (!ReadNumber(word, step.frame) || step.frame > RunLimits::MaxFrames) {
            fail("frame " + std::string(word) + " is too large (at most " +
                 std::to_string(RunLimits::MaxFrames) + ")");
        }
        std::string_view action = TakeWord(rest);
        if (action == "press") {
            step.action = ReplayAction::Press;
        } else if (action == "release") {
            step.action = ReplayAction::Release;
        } else if (action == "click") {
            step.action = ReplayAction::Click;
        } else if (action == "drop") {
            step.action = ReplayAction::Drop;
        } else {
            fail("unknown action \"" + std::string(action) + "\" (press, release, click or drop)");
        }
        if (rest.empty()) {
            fail("the step names no control");
        }
        // Equal frames are fine and keep their written order. ReplayInput::Poll stops at the first
        // step that is not due yet, so an earlier frame further down would be played late.
        if (!replay.steps.empty() && step.frame < replay.steps.back().frame) {
            fail("frame " + std::to_string(step.frame) + " comes after frame " +
                 std::to_string(replay.steps.back().frame));
        }
        step.control = std::string(rest);
        replay.steps.push_back(std::move(step));
        sawStep = true;
    }
    if (!sawMagic) {
        throw ReplayFormatError(std::string(source) + ": empty, not a replay");
    }
    return replay;
}

Replay Replay::Load(const std::string& file) {
    std::optional<std::string> text;
    try {
        text = Files::ReadText(file);
    } catch (const FileError& e) {
        // Turned into the format error, so that callers of Load have one exception type to handle
        // for a malformed, unreadable or missing file.
        throw ReplayFormatError(e.what());
    }
    if (!text) {
        throw ReplayFormatError(file + ": no such file");
    }
    return Parse(*text, file);
}

std::string Replay::Write() const {
    std::ostringstream out;
    out << kMagic << ' ' << FormatVersion << '\n';
    out << "frame-time " << number::Shortest(frameTime) << '\n';
    out << "seed " << seed << '\n';
    for (const ReplayStep& s : steps) {
        out << s.frame << ' ' << ToString(s.action) << ' ' << s.control << '\n';
    }
    return out.str();
}

void Replay::Save(const std::string& file) const {
    // Whole or not at all, and never through a link (a link there is replaced).
    Files::WriteText(file, Write());
}

}  // namespace tarn
