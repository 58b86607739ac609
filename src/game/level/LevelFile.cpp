/*
 * Converts levels between JSON text and MapInformation, and reads level files from disk. Load
 * builds the file path, reads the text within a size limit and hands it to Parse, where a Reader
 * walks the text once with a cursor and fills the model directly. Write goes the other way through
 * a Writer that appends to one string. Both sides carry a chain of Place values, so that a problem
 * can be reported by its position in the level. Bad text, values that do not fit and files that
 * cannot be read all reach the caller as MapFormatError.
 */
#include "game/level/LevelFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/JsonReader.h"
#include "engine/base/NumberText.h"
#include "engine/services/Files.h"
#include "game/level/model/RotatePlatformType.h"

namespace tarn {

namespace {

// Long junk should not flood an error message.
std::string Excerpt(std::string_view text, std::size_t limit = 40) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    // A text of 50 characters becomes its first 40 and three dots. The cut counts bytes, which is
    // fine for the number texts passed in here, since those are plain ASCII.
    return std::string(text.substr(0, limit)) + "...";
}

// Where a value sits in the file, as a chain from the value up to the top; formatted only
// when something is wrong there. Build one only as a call argument or as a local below its
// parent, so the parent outlives it.
struct Place {
    const Place* parent = nullptr;
    // A view, not a copy: the text behind it must live as long as the Place. The callers here pass
    // string literals.
    std::string_view key;
    std::size_t index = 0;
    // Tells element 0 of a list apart from the top place, which has an index of 0 and an empty key
    // as well.
    bool isIndex = false;

    Place Key(std::string_view k) const { return Place{this, k, 0, false}; }
    Place Index(std::size_t i) const { return Place{this, {}, i, true}; }

    // Parents are written first, by recursion, giving for example
    // "_mapObjectInformations[3].position.x". An index follows its list without a dot, and the top
    // adds nothing, so the first key has no dot before it.
    std::string Format() const {
        std::string out = parent != nullptr ? parent->Format() : std::string();
        if (isIndex) {
            out += '[' + std::to_string(index) + ']';
        } else if (!key.empty()) {
            if (!out.empty()) {
                out += '.';
            }
            out += key;
        }
        return out;
    }
};

// A value that does not fit the model, found while reading. It is kept rather than thrown
// until the whole text is known to be JSON (a fault of the text comes first), and until the
// object holding it is read to its end: a key given twice counts only the second time.
struct Fault {
    // Already formatted text rather than a Place, because the chain of places lives on the stack
    // and is gone by the time the fault is thrown.
    std::string place;
    std::string problem;
};
using MaybeFault = std::optional<Fault>;

// The first fault in the order given: an object's members are checked in the model's order,
// whatever order the file has them in.
MaybeFault First(std::initializer_list<MaybeFault*> faults) {
    for (MaybeFault* fault : faults) {
        if (*fault) {
            // The fault is moved out of the caller's variable, which should not be read
            // afterwards.
            return std::move(*fault);
        }
    }
    return std::nullopt;
}

// A number text of the JSON grammar as the nearest 32-bit float, when a single exact
// operation gives it: up to 2^24 in the digits and a power of ten up to 10^10, both exact in
// a float, so their product or quotient is rounded once. Most numbers in a level (positions
// and sizes of a few digits) take this way; the rest go to the full reader.
bool ReadSimpleFloat(std::string_view text, float& out) {
    // The text must not be empty and must follow the JSON grammar, since characters are read
    // without further checks. For "12.5" the digits become 125 and the exponent -1, and 125 / 10
    // gives 12.5. False means that this way does not apply, not that the number is bad, and it
    // leaves `out` untouched.
    constexpr std::uint64_t maxDigits = std::uint64_t(1) << 24;
    constexpr float powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative) {
        ++i;
    }
    std::uint64_t digits = 0;
    int exponent = 0;
    bool afterPoint = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        // Tested before the next digit is added, so the value stays below about 2^24 * 10 + 10 and
        // the 64-bit sum cannot overflow however long the text is.
        if (digits > maxDigits) {
            return false;
        }
        digits = digits * 10 + static_cast<unsigned>(text[i] - '0');
        exponent -= afterPoint ? 1 : 0;
    }
    if (i < text.size()) {
        int written = 0;
        const char* from = text.data() + i + 1;
        // std::from_chars does not accept a leading plus sign, so "1e+3" needs it stepped over.
        from += *from == '+' ? 1 : 0;
        const auto [ptr, ec] = std::from_chars(from, text.data() + text.size(), written);
        if (ec != std::errc() || written < -100 || written > 100) {
            return false;
        }
        exponent += written;
    }
    // Zeros at the end of a fraction add nothing but could push the digits over the limit:
    // "20.000000" collects 20000000, which is above 2^24, and shrinks to 20 with exponent 0. Zero
    // itself is left out, as it could be divided by ten without end.
    while (digits != 0 && digits % 10 == 0 && exponent < 0) {
        digits /= 10;
        ++exponent;
    }
    // The digits are tested again because the last one was added after the check in the loop. The
    // exponent bounds also keep the index within `powers`.
    if (digits > maxDigits || exponent < -10 || exponent > 10) {
        return false;
    }
    float value = static_cast<float>(digits);
    value = exponent < 0 ? value / powers[-exponent] : value * powers[exponent];
    // The sign goes on last, so "-0.0" comes back as negative zero.
    out = negative ? -value : value;
    return true;
}

// Reads the level straight from the text into the model, naming the place of the first value
// that does not fit.
class Reader {
    using Kind = JsonCursor::Kind;
    // For lists without a maximum: no count can exceed it.
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

  public:
    // The source name is kept as a view, so it must outlive the reader.
    Reader(std::string_view text, std::string_view source)
        : _cursor(text, source, LevelFile::MaxDepth), _source(source) {}

    MapInformation ReadLevel() {
        const Place top;
        MapInformation info;
        if (_cursor.Peek() != Kind::Object) {
            MaybeFault fault = Mismatch(top, "a JSON object at the top");
            // The rest of the text is still checked before the throw, so that broken JSON further
            // on is reported in preference to the wrong type at the top.
            _cursor.Finish();
            Throw(*fault);
        }
        // One slot per member. A repeated key assigns its slot again, which also wipes the fault
        // of the earlier value; the read functions reset their target for the same reason.
        MaybeFault center, size, start, list;
        std::vector<MapObjectInformation> entries;
        _cursor.BeginObject();
        std::string_view key;
        while (_cursor.NextMember(key)) {
            if (key == "mapCenter") {
                center = ReadVector2(top.Key("mapCenter"), info.mapCenter);
            } else if (key == "size") {
                size = ReadVector2(top.Key("size"), info.size);
            } else if (key == "startPlayerPosition") {
                start = ReadVector2(top.Key("startPlayerPosition"), info.startPlayerPosition);
            } else if (key == "_mapObjectInformations") {
                list = ReadList(top.Key("_mapObjectInformations"), entries, LevelFile::MaxEntries,
                                &Reader::ReadEntry);
            } else {
                // Unknown keys are no fault, but their values must be taken so that the cursor
                // reaches the next member.
                _cursor.Skip();
            }
        }
        // Has to come before the faults are looked at: it may still throw for a text that is not
        // JSON, and that takes precedence.
        _cursor.Finish();
        if (MaybeFault fault = First({&center, &size, &start, &list})) {
            Throw(*fault);
        }
        info.SetMapObjectInformations(std::move(entries));
        return info;
    }

  private:
    [[noreturn]] void Throw(const Fault& fault) const {
        throw MapFormatError(std::string(_source), fault.place, fault.problem);
    }

    static Fault At(const Place& at, std::string problem) {
        return Fault{at.Format(), std::move(problem)};
    }

    // The next value, taken and described as a fault: "expected a string, got an array".
    Fault Mismatch(const Place& at, const char* expected) {
        // Each branch takes the value as well as naming it. If one did not, the caller's loop
        // would go on in the middle of the member it just refused.
        std::string got;
        switch (_cursor.Peek()) {
            case Kind::Null:
                _cursor.ReadNull();
                got = "null";
                break;
            case Kind::Boolean:
                got = _cursor.ReadBoolean() ? "true" : "false";
                break;
            case Kind::Number:
                got = "the number " + Excerpt(_cursor.ReadNumber().text);
                break;
            case Kind::String:
                _cursor.Skip();
                got = "a string";
                break;
            case Kind::Array:
                _cursor.Skip();
                got = "an array";
                break;
            case Kind::Object:
                _cursor.Skip();
                got = "an object";
                break;
        }
        return At(at, std::string("expected ") + expected + ", got " + got);
    }

    // Null stands for a missing value: the field keeps its default. True when the value was
    // null and has been taken.
    bool TakeNull() {
        if (_cursor.Peek() != Kind::Null) {
            return false;
        }
        _cursor.ReadNull();
        return true;
    }

    // A list whose elements `read` takes in turn; null leaves it empty. Past a fault, or past
    // `limit` elements, the rest is only checked and counted.
    template <class T, class Read>
    MaybeFault ReadList(const Place& at, std::vector<T>& list, std::size_t limit, Read read) {
        // Needed when the key appears twice: without it the elements of the second list would be
        // added to those of the first.
        list.clear();
        if (TakeNull()) {
            return std::nullopt;
        }
        if (_cursor.Peek() != Kind::Array) {
            return Mismatch(at, "an array");
        }
        MaybeFault fault;
        std::size_t count = 0;
        _cursor.BeginArray();
        while (_cursor.NextElement()) {
            if (fault || count >= limit) {
                _cursor.Skip();
            } else {
                // The new element is created in the list first and then filled in place. The
                // temporary Place lasts until the call returns, which is long enough because a
                // fault holds formatted text.
                fault = (this->*read)(at.Index(count), list.emplace_back());
            }
            ++count;
        }
        // With a limit of 3 and 5 elements, three are read, two are skipped and the message gives
        // the full count of 5. Too many entries outrank a fault inside one of them.
        if (count > limit) {
            list.clear();
            return At(at, std::to_string(count) + " entries, more than the " +
                              std::to_string(limit) + " a level may have");
        }
        return fault;
    }

    MaybeFault ReadEntry(const Place& at, MapObjectInformation& entry) {
        if (_cursor.Peek() != Kind::Object) {
            return Mismatch(at, "an object");
        }
        MaybeFault position, size, rotation, path, state, colliders;
        _cursor.BeginObject();
        std::string_view key;
        while (_cursor.NextMember(key)) {
            if (key == "position") {
                position = ReadVector2(at.Key("position"), entry.position);
            } else if (key == "size") {
                size = ReadVector2(at.Key("size"), entry.size);
            } else if (key == "rotation") {
                rotation = ReadVector3(at.Key("rotation"), entry.rotation);
            } else if (key == "prefabPath") {
                path = ReadText(at.Key("prefabPath"), entry.prefabPath);
            } else if (key == "state") {
                state = ReadInt32(at.Key("state"), entry.state);
            } else if (key == "colliders") {
                colliders =
                    ReadList(at.Key("colliders"), entry.colliders, kNoLimit, &Reader::ReadCollider);
            } else {
                _cursor.Skip();
            }
        }
        // A member missing from the file has an empty slot and is no fault; the entry keeps the
        // value it was created with.
        if (MaybeFault fault = First({&position, &size, &rotation, &path, &state, &colliders})) {
            return fault;
        }
        // This asks about the entry as a whole, so it has to wait for the end of the object: the
        // members may come in any order, and a later duplicate may replace an earlier state.
        if (entry.IsRotateBlock() && !IsRotatePlatformType(entry.state)) {
            return At(at.Key("state"),
                      std::to_string(entry.state) + " is not a rotating block type (0 to 5)");
        }
        return std::nullopt;
    }

    MaybeFault ReadCollider(const Place& at, Map2DCollider& collider) {
        if (_cursor.Peek() != Kind::Object) {
            return Mismatch(at, "an object");
        }
        MaybeFault offset, size;
        _cursor.BeginObject();
        std::string_view key;
        while (_cursor.NextMember(key)) {
            if (key == "offset") {
                offset = ReadVector2(at.Key("offset"), collider.offset);
            } else if (key == "size") {
                size = ReadVector2(at.Key("size"), collider.size);
            } else {
                _cursor.Skip();
            }
        }
        return First({&offset, &size});
    }

    MaybeFault ReadVector2(const Place& at, Vector2& out) {
        Vector3 v;
        // Read through a three-part vector so that both sizes share one function. With `withZ`
        // false a "z" member counts as unknown and is skipped, whatever its type.
        MaybeFault fault = ReadVector(at, v, false);
        out = {v.x, v.y};
        return fault;
    }

    MaybeFault ReadVector3(const Place& at, Vector3& out) { return ReadVector(at, out, true); }

    MaybeFault ReadVector(const Place& at, Vector3& out, bool withZ) {
        out = {};
        if (TakeNull()) {
            return std::nullopt;
        }
        if (_cursor.Peek() != Kind::Object) {
            return Mismatch(at, withZ ? "an object with x, y and z" : "an object with x and y");
        }
        MaybeFault x, y, z;
        _cursor.BeginObject();
        std::string_view key;
        while (_cursor.NextMember(key)) {
            if (key == "x") {
                x = ReadFloat(at.Key("x"), out.x);
            } else if (key == "y") {
                y = ReadFloat(at.Key("y"), out.y);
            } else if (key == "z" && withZ) {
                z = ReadFloat(at.Key("z"), out.z);
            } else {
                _cursor.Skip();
            }
        }
        return First({&x, &y, &z});
    }

    MaybeFault ReadFloat(const Place& at, float& out) {
        // Also the result for null, and it clears what an earlier duplicate key left behind.
        out = 0.0f;
        if (TakeNull()) {
            return std::nullopt;
        }
        if (_cursor.Peek() != Kind::Number) {
            return Mismatch(at, "a number");
        }
        const std::string_view text = _cursor.ReadNumber().text;
        // The full reader is called just for the numbers the quick way declines, such as those
        // with many digits or large exponents.
        if (ReadSimpleFloat(text, out)) {
            return std::nullopt;
        }
        const number::ReadResult read = number::Read(text, out);
        // Out of a float's range: a value too small to tell from 0 is 0, anything else is
        // refused rather than turned into an infinity.
        if (read == number::ReadResult::Ok ||
            (read == number::ReadResult::OutOfRange && out == 0)) {
            return std::nullopt;
        }
        return At(at, Excerpt(text) + " is out of range for a 32-bit float");
    }

    MaybeFault ReadInt32(const Place& at, std::int32_t& out) {
        out = 0;
        if (TakeNull()) {
            return std::nullopt;
        }
        if (_cursor.Peek() != Kind::Number) {
            return Mismatch(at, "a whole 32-bit number");
        }
        const JsonCursor::Number number = _cursor.ReadNumber();
        const char* begin = number.text.data();
        const char* end = begin + number.text.size();
        // Whole numbers are parsed as integers directly. A grammatical one can fail here just by
        // its size: 2147483647 fits, 2147483648 does not.
        if (number.whole) {
            auto [ptr, ec] = std::from_chars(begin, end, out);
            if (ec == std::errc() && ptr == end) {
                return std::nullopt;
            }
            return At(at, Excerpt(number.text) + " is out of range for a 32-bit integer");
        }
        // "2.0" and "2e0" are whole numbers too.
        double value = 0.0;
        // 2.5 is refused because truncating it gives 2, and 3000000000.0 because it is above the
        // 32-bit maximum. The range is tested before the cast, since converting a double that does
        // not fit is undefined behaviour. Each 32-bit integer is exact in a double, so the
        // comparisons lose nothing.
        if (number::Read(number.text, value) == number::ReadResult::Ok &&
            std::trunc(value) == value && value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
            out = static_cast<std::int32_t>(value);
            return std::nullopt;
        }
        return At(at, "expected a whole 32-bit number, got the number " + Excerpt(number.text));
    }

    MaybeFault ReadText(const Place& at, std::string& out) {
        // Null, like a missing text, ends as an empty string, even if an earlier duplicate key had
        // set one.
        out.clear();
        if (TakeNull()) {
            return std::nullopt;
        }
        if (_cursor.Peek() != Kind::String) {
            return Mismatch(at, "a string");
        }
        out = _cursor.ReadString();
        return std::nullopt;
    }

    // Shared by all the read functions. Each of them takes exactly one value, also when it reports
    // a fault, so the cursor then stands at the next member or element.
    JsonCursor _cursor;
    std::string_view _source;
};

// Builds compact JSON with the members in a fixed order, under the same keys that Reader looks
// for. A writer serves one level, because Write moves the finished text out of it.
class Writer {
  public:
    std::string Write(const MapInformation& info) {
        const Place top;
        _out += "{\"mapCenter\":";
        WriteVector2(info.mapCenter, top.Key("mapCenter"));
        _out += ",\"size\":";
        WriteVector2(info.size, top.Key("size"));
        _out += ",\"startPlayerPosition\":";
        WriteVector2(info.startPlayerPosition, top.Key("startPlayerPosition"));
        _out += ",\"_mapObjectInformations\":[";
        // A named local, because the places made by Index in the loop point back to it.
        const Place listAt = top.Key("_mapObjectInformations");
        const auto& entries = info.MapObjectInformations();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i > 0) {
                _out += ',';
            }
            WriteEntry(entries[i], listAt.Index(i));
        }
        _out += "]}";
        // _out is a member, so without the move the whole text would be copied.
        return std::move(_out);
    }

  private:
    void WriteEntry(const MapObjectInformation& e, const Place& at) {
        _out += "{\"position\":";
        WriteVector2(e.position, at.Key("position"));
        _out += ",\"size\":";
        WriteVector2(e.size, at.Key("size"));
        _out += ",\"rotation\":";
        WriteVector3(e.rotation, at.Key("rotation"));
        _out += ",\"prefabPath\":";
        WriteString(e.prefabPath, at.Key("prefabPath"));
        _out += ",\"state\":";
        _out += std::to_string(e.state);
        _out += ",\"colliders\":[";
        const Place listAt = at.Key("colliders");
        for (std::size_t i = 0; i < e.colliders.size(); ++i) {
            // Kept in a local for the two Key calls below, whose places point to it as their
            // parent.
            const Place colliderAt = listAt.Index(i);
            if (i > 0) {
                _out += ',';
            }
            _out += "{\"offset\":";
            WriteVector2(e.colliders[i].offset, colliderAt.Key("offset"));
            _out += ",\"size\":";
            WriteVector2(e.colliders[i].size, colliderAt.Key("size"));
            _out += '}';
        }
        _out += "]}";
    }

    void WriteVector2(Vector2 v, const Place& at) {
        _out += "{\"x\":";
        WriteFloat(v.x, at.Key("x"));
        _out += ",\"y\":";
        WriteFloat(v.y, at.Key("y"));
        _out += '}';
    }

    void WriteVector3(Vector3 v, const Place& at) {
        _out += "{\"x\":";
        WriteFloat(v.x, at.Key("x"));
        _out += ",\"y\":";
        WriteFloat(v.y, at.Key("y"));
        _out += ",\"z\":";
        WriteFloat(v.z, at.Key("z"));
        _out += '}';
    }

    void WriteFloat(float v, const Place& at) {
        // JSON has no notation for NaN or infinity. The error's source is empty because the writer
        // knows of no file, just the place within the level.
        if (!std::isfinite(v)) {
            throw MapFormatError(
                "", at.Format(),
                std::isnan(v) ? "NaN cannot be written" : "an infinite number cannot be written");
        }
        // Negative zero compares equal to 0, so its sign has to be asked for separately.
        if (v == 0.0f && std::signbit(v)) {
            _out += "-0.0";  // "-0" would read back as an integer, and lose its sign
            return;
        }
        _out += number::Shortest(v);
    }

    void WriteString(const std::string& s, const Place& at) {
        try {
            // The library adds the quotes and escapes, so a quote inside the text is written as
            // \". It throws a type_error on invalid UTF-8, which becomes an error with the place
            // of the text.
            _out += nlohmann::json(s).dump();
        } catch (const nlohmann::json::type_error&) {
            throw MapFormatError("", at.Format(), "the text is not valid UTF-8");
        }
    }

    std::string _out;
};

}  // namespace

// `source` serves to name the level in error messages; nothing is opened here. Faults of the JSON
// text are rethrown as MapFormatError, so callers handle one type for bad text and bad values
// alike.
MapInformation LevelFile::Parse(std::string_view text, std::string_view source) {
    try {
        return Reader(text, source).ReadLevel();
    } catch (const JsonTextError& e) {
        throw MapFormatError(std::string(source), e.Place(), e.Problem());
    }
}

std::string LevelFile::ReadText(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = Files::ReadText(file, MaxFileSize);
    } catch (const FileError& e) {
        std::string problem = e.what();
        // The size limit gets its own wording, with the bytes turned into MiB by the shift:
        // 8388608 >> 20 is 8. Other failures keep the message they came with.
        if (e.Code() == std::errc::file_too_large) {
            problem = "larger than " + std::to_string(MaxFileSize >> 20) + " MiB";
        }
        throw MapFormatError(file.string(), "", problem);
    }
    // An empty result without an exception is treated as a missing file.
    if (!text) {
        throw MapFormatError(file.string(), "", "no such level file");
    }
    // Moves the text out of the optional; returning *text alone would copy it.
    return std::move(*text);
}

std::string LevelFile::Write(const MapInformation& info) {
    return Writer().Write(info);
}

std::filesystem::path LevelFile::FilePath(const std::filesystem::path& assetRoot,
                                          std::string_view resourcePath) {
    // The extension is appended rather than replaced, so resource paths are given without it:
    // "Map/map22" leads to Map/map22.json under the asset root, and a dot in the name survives.
    return assetRoot / (std::string(resourcePath) + ".json");
}

MapInformation LevelFile::Load(std::string_view resourcePath,
                               const std::filesystem::path& assetRoot) {
    const std::filesystem::path file = FilePath(assetRoot, resourcePath);
    // The file path doubles as the source name, so errors in the content name the file just as
    // errors in reading it do.
    return Parse(ReadText(file), file.string());
}

}  // namespace tarn
