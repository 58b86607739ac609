#include "game/level/LevelFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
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
    return std::string(text.substr(0, limit)) + "...";
}

// Where a value sits in the file, as a chain from the value up to the top; formatted only
// when something is wrong there. Build one only as a call argument or as a local below its
// parent, so the parent outlives it.
struct Place {
    const Place* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;

    Place Key(std::string_view k) const { return Place{this, k, 0, false}; }
    Place Index(std::size_t i) const { return Place{this, {}, i, true}; }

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

// The parsed file. Numbers keep their text, so that they become 32-bit floats in a single
// rounding step rather than through a double.
struct Node {
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Float, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;               // a string's value, or a number as written
    std::vector<Node> items;        // array elements, or object member values
    std::vector<std::string> keys;  // object member names, beside `items`
};

std::string Describe(const Node& n) {
    switch (n.kind) {
        case Node::Kind::Null:
            return "null";
        case Node::Kind::Boolean:
            return n.boolean ? "true" : "false";
        case Node::Kind::Integer:
        case Node::Kind::Float:
            return "the number " + Excerpt(n.text);
        case Node::Kind::String:
            return "a string";
        case Node::Kind::Array:
            return "an array";
        case Node::Kind::Object:
            return "an object";
    }
    return "something else";
}

// Builds the tree from the reader's events. The reader refuses nesting deeper than a level can
// need (MaxDepth): the tree is freed recursively, and nothing deeper has any meaning here.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
  public:
    bool null() override { return Add(Node{}); }
    bool boolean(bool val) override {
        Node n;
        n.kind = Node::Kind::Boolean;
        n.boolean = val;
        return Add(std::move(n));
    }
    bool number_integer(number_integer_t val) override {
        return AddNumber(Node::Kind::Integer, std::to_string(val));
    }
    bool number_unsigned(number_unsigned_t val) override {
        return AddNumber(Node::Kind::Integer, std::to_string(val));
    }
    bool number_float(number_float_t, const string_t& s) override {
        // The parser writes the decimal point of the C locale; the grammar is already checked,
        // so anything that is not a digit, a sign or an exponent mark is that point.
        std::string text = s;
        for (char& c : text) {
            const bool keep =
                (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E';
            if (!keep) {
                c = '.';
            }
        }
        return AddNumber(Node::Kind::Float, std::move(text));
    }
    bool string(string_t& val) override {
        Node n;
        n.kind = Node::Kind::String;
        n.text = std::move(val);
        return Add(std::move(n));
    }
    bool binary(binary_t&) override { return false; }  // JSON text has none
    bool start_object(std::size_t) override { return Open(Node::Kind::Object); }
    bool key(string_t& val) override {
        _open.back().keys.push_back(std::move(val));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Node::Kind::Array); }
    bool end_array() override { return Close(); }

    // Faults are reported by the shared reader, which stands in front of this builder.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

    const Node& Root() const { return _root; }

  private:
    bool AddNumber(Node::Kind kind, std::string text) {
        Node n;
        n.kind = kind;
        n.text = std::move(text);
        return Add(std::move(n));
    }
    bool Add(Node n) {
        if (_open.empty()) {
            _root = std::move(n);
        } else {
            _open.back().items.push_back(std::move(n));
        }
        return true;
    }
    bool Open(Node::Kind kind) {
        Node n;
        n.kind = kind;
        if (kind == Node::Kind::Object) {
            // A level's objects have a handful of members (a map object six, a vector two): one
            // allocation each for the names and the values instead of one per doubling.
            n.keys.reserve(kObjectMembers);
            n.items.reserve(kObjectMembers);
        }
        _open.push_back(std::move(n));
        return true;
    }
    static constexpr std::size_t kObjectMembers = 8;
    bool Close() {
        Node n = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(n));
    }
    std::vector<Node> _open;
    Node _root;
};

// Turns the tree into the model, naming the place of the first value that does not fit.
class Reader {
  public:
    explicit Reader(std::string_view source) : _source(source) {}

    MapInformation ReadLevel(const Node& root) const {
        const Place top;
        if (root.kind != Node::Kind::Object) {
            Fail(top, "expected a JSON object at the top, got " + Describe(root));
        }
        MapInformation info;
        info.mapCenter = ReadVector2(Find(root, "mapCenter"), top.Key("mapCenter"));
        info.size = ReadVector2(Find(root, "size"), top.Key("size"));
        info.startPlayerPosition =
            ReadVector2(Find(root, "startPlayerPosition"), top.Key("startPlayerPosition"));
        if (const Node* list = Find(root, "_mapObjectInformations")) {
            const Place listAt = top.Key("_mapObjectInformations");
            Require(*list, Node::Kind::Array, listAt, "an array");
            if (list->items.size() > LevelFile::MaxEntries) {
                Fail(listAt, std::to_string(list->items.size()) + " entries, more than the " +
                                 std::to_string(LevelFile::MaxEntries) + " a level may have");
            }
            std::vector<MapObjectInformation> entries;
            entries.reserve(list->items.size());
            for (std::size_t i = 0; i < list->items.size(); ++i) {
                entries.push_back(ReadEntry(list->items[i], listAt.Index(i)));
            }
            info.SetMapObjectInformations(std::move(entries));
        }
        return info;
    }

  private:
    [[noreturn]] void Fail(const Place& at, std::string problem) const {
        throw MapFormatError(std::string(_source), at.Format(), std::move(problem));
    }

    void Require(const Node& n, Node::Kind kind, const Place& at, const char* what) const {
        if (n.kind != kind) {
            Fail(at, std::string("expected ") + what + ", got " + Describe(n));
        }
    }

    // The member's value; null counts as missing. With a key given twice the last one counts.
    static const Node* Find(const Node& object, std::string_view key) {
        for (std::size_t i = object.keys.size(); i-- > 0;) {
            if (object.keys[i] == key) {
                const Node& value = object.items[i];
                return value.kind == Node::Kind::Null ? nullptr : &value;
            }
        }
        return nullptr;
    }

    MapObjectInformation ReadEntry(const Node& n, const Place& at) const {
        Require(n, Node::Kind::Object, at, "an object");
        MapObjectInformation entry;
        entry.position = ReadVector2(Find(n, "position"), at.Key("position"));
        entry.size = ReadVector2(Find(n, "size"), at.Key("size"));
        entry.rotation = ReadVector3(Find(n, "rotation"), at.Key("rotation"));
        if (const Node* path = Find(n, "prefabPath")) {
            Require(*path, Node::Kind::String, at.Key("prefabPath"), "a string");
            entry.prefabPath = path->text;
        }
        if (const Node* state = Find(n, "state")) {
            entry.state = ReadInt32(*state, at.Key("state"));
        }
        if (const Node* list = Find(n, "colliders")) {
            const Place listAt = at.Key("colliders");
            Require(*list, Node::Kind::Array, listAt, "an array");
            entry.colliders.reserve(list->items.size());
            for (std::size_t i = 0; i < list->items.size(); ++i) {
                const Place colliderAt = listAt.Index(i);
                const Node& c = list->items[i];
                Require(c, Node::Kind::Object, colliderAt, "an object");
                entry.colliders.emplace_back(
                    ReadVector2(Find(c, "offset"), colliderAt.Key("offset")),
                    ReadVector2(Find(c, "size"), colliderAt.Key("size")));
            }
        }
        if (entry.IsRotateBlock() && !IsRotatePlatformType(entry.state)) {
            Fail(at.Key("state"),
                 std::to_string(entry.state) + " is not a rotating block type (0 to 5)");
        }
        return entry;
    }

    Vector2 ReadVector2(const Node* n, const Place& at) const {
        if (n == nullptr) {
            return {};
        }
        Require(*n, Node::Kind::Object, at, "an object with x and y");
        return {FloatMember(*n, "x", at), FloatMember(*n, "y", at)};
    }

    Vector3 ReadVector3(const Node* n, const Place& at) const {
        if (n == nullptr) {
            return {};
        }
        Require(*n, Node::Kind::Object, at, "an object with x, y and z");
        return {FloatMember(*n, "x", at), FloatMember(*n, "y", at), FloatMember(*n, "z", at)};
    }

    float FloatMember(const Node& object, std::string_view key, const Place& at) const {
        const Node* n = Find(object, key);
        return n != nullptr ? ReadFloat(*n, at.Key(key)) : 0.0f;
    }

    float ReadFloat(const Node& n, const Place& at) const {
        if (n.kind != Node::Kind::Integer && n.kind != Node::Kind::Float) {
            Fail(at, "expected a number, got " + Describe(n));
        }
        float value = 0.0f;
        const number::ReadResult read = number::Read(n.text, value);
        // Out of a float's range: a value too small to tell from 0 is 0, anything else is
        // refused rather than turned into an infinity.
        if (read == number::ReadResult::Ok ||
            (read == number::ReadResult::OutOfRange && value == 0)) {
            return value;
        }
        Fail(at, Excerpt(n.text) + " is out of range for a 32-bit float");
    }

    std::int32_t ReadInt32(const Node& n, const Place& at) const {
        const char* begin = n.text.data();
        const char* end = begin + n.text.size();
        if (n.kind == Node::Kind::Integer) {
            std::int32_t value = 0;
            auto [ptr, ec] = std::from_chars(begin, end, value);
            if (ec == std::errc() && ptr == end) {
                return value;
            }
            Fail(at, Excerpt(n.text) + " is out of range for a 32-bit integer");
        }
        if (n.kind == Node::Kind::Float) {
            // "2.0" and "2e0" are whole numbers too.
            double value = 0.0;
            if (number::Read(n.text, value) == number::ReadResult::Ok &&
                std::trunc(value) == value && value >= std::numeric_limits<std::int32_t>::min() &&
                value <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(value);
            }
        }
        Fail(at, "expected a whole 32-bit number, got " + Describe(n));
    }

    std::string_view _source;
};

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
        const Place listAt = top.Key("_mapObjectInformations");
        const auto& entries = info.MapObjectInformations();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i > 0) {
                _out += ',';
            }
            WriteEntry(entries[i], listAt.Index(i));
        }
        _out += "]}";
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
        if (!std::isfinite(v)) {
            throw MapFormatError(
                "", at.Format(),
                std::isnan(v) ? "NaN cannot be written" : "an infinite number cannot be written");
        }
        if (v == 0.0f && std::signbit(v)) {
            _out += "-0.0";  // "-0" would read back as an integer, and lose its sign
            return;
        }
        _out += number::Shortest(v);
    }

    void WriteString(const std::string& s, const Place& at) {
        try {
            _out += nlohmann::json(s).dump();
        } catch (const nlohmann::json::type_error&) {
            throw MapFormatError("", at.Format(), "the text is not valid UTF-8");
        }
    }

    std::string _out;
};

}  // namespace

MapInformation LevelFile::Parse(std::string_view text, std::string_view source) {
    TreeBuilder builder;
    try {
        ReadJsonEvents<nlohmann::json>(text, builder, source, MaxDepth);
    } catch (const JsonTextError& e) {
        throw MapFormatError(std::string(source), e.Place(), e.Problem());
    }
    return Reader(source).ReadLevel(builder.Root());
}

std::string LevelFile::ReadText(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = Files::ReadText(file, MaxFileSize);
    } catch (const FileError& e) {
        std::string problem = e.what();
        if (e.Code() == std::errc::file_too_large) {
            problem = "larger than " + std::to_string(MaxFileSize >> 20) + " MiB";
        }
        throw MapFormatError(file.string(), "", problem);
    }
    if (!text) {
        throw MapFormatError(file.string(), "", "no such level file");
    }
    return std::move(*text);
}

std::string LevelFile::Write(const MapInformation& info) {
    return Writer().Write(info);
}

std::filesystem::path LevelFile::FilePath(const std::filesystem::path& assetRoot,
                                          std::string_view resourcePath) {
    return assetRoot / (std::string(resourcePath) + ".json");
}

MapInformation LevelFile::Load(std::string_view resourcePath,
                               const std::filesystem::path& assetRoot) {
    const std::filesystem::path file = FilePath(assetRoot, resourcePath);
    return Parse(ReadText(file), file.string());
}

}  // namespace tarn
