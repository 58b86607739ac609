#include "engine/base/JsonReader.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tarn {

namespace {

struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};

// The line and column of the byte at `offset`.
TextPlace PlaceOf(std::string_view text, std::size_t offset) {
    TextPlace place;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

// The reader's explanation without its own prefix and place: from "[json.exception.parse_
// error.101] parse error at line 1, column 2: syntax error while parsing value - ..." the
// part after the place.
std::string Explanation(std::string reason) {
    if (std::size_t end = reason.find("] "); end != std::string::npos) {
        reason.erase(0, end + 2);
    }
    if (reason.rfind("parse error", 0) == 0) {
        if (std::size_t colon = reason.find(": "); colon != std::string::npos) {
            reason.erase(0, colon + 2);
        }
    }
    return reason;
}

// The offset of the opening bracket that takes the nesting past `maxDepth`. The reader does
// not say where a bracket stands, so count them, outside strings and comments.
std::size_t DeepBracket(std::string_view text, int maxDepth) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') {
                    ++i;
                }
            }
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = std::min(text.find('\n', i), text.size());
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return i;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// Stands between the reader and a builder: counts the nesting and turns every fault into one
// report.
template <class Json>
class Guard final : public nlohmann::json_sax<Json> {
    using Base = nlohmann::json_sax<Json>;

  public:
    Guard(Base& inner, std::string_view text, int maxDepth)
        : _inner(inner), _text(text), _maxDepth(maxDepth) {}

    bool null() override { return _inner.null(); }
    bool boolean(bool value) override { return _inner.boolean(value); }
    bool number_integer(typename Base::number_integer_t value) override {
        return _inner.number_integer(value);
    }
    bool number_unsigned(typename Base::number_unsigned_t value) override {
        return _inner.number_unsigned(value);
    }
    bool number_float(typename Base::number_float_t value,
                      const typename Base::string_t& s) override {
        return _inner.number_float(value, s);
    }
    bool string(typename Base::string_t& value) override { return _inner.string(value); }
    bool binary(typename Base::binary_t& value) override { return _inner.binary(value); }
    bool start_object(std::size_t n) override { return Open() && _inner.start_object(n); }
    bool key(typename Base::string_t& value) override { return _inner.key(value); }
    bool end_object() override {
        --_depth;
        return _inner.end_object();
    }
    bool start_array(std::size_t n) override { return Open() && _inner.start_array(n); }
    bool end_array() override {
        --_depth;
        return _inner.end_array();
    }
    bool parse_error(std::size_t position, const std::string&,
                     const typename Json::exception& error) override {
        // The reader counts bytes from 1; the fault is at the last byte it read.
        _offset = position > 0 ? position - 1 : 0;
        _problem = Explanation(error.what());
        return false;
    }

    // After a failed read: where and why.
    std::size_t Offset() const { return _offset; }
    const std::string& Problem() const { return _problem; }

  private:
    bool Open() {
        if (++_depth > _maxDepth) {
            _offset = DeepBracket(_text, _maxDepth);
            _problem = "nested deeper than " + std::to_string(_maxDepth) + " levels";
            return false;
        }
        return true;
    }

    Base& _inner;
    std::string_view _text;
    int _maxDepth;
    int _depth = 0;
    std::size_t _offset = 0;
    std::string _problem = "the builder refused a value";
};

// Builds the document from the reader's values.
template <class Json>
class DomBuilder final : public nlohmann::json_sax<Json> {
    using Base = nlohmann::json_sax<Json>;

  public:
    explicit DomBuilder(Json& root) : _root(root) {}

    bool null() override { return Put(Json(nullptr)) != nullptr; }
    bool boolean(bool value) override { return Put(Json(value)) != nullptr; }
    bool number_integer(typename Base::number_integer_t value) override {
        return Put(Json(value)) != nullptr;
    }
    bool number_unsigned(typename Base::number_unsigned_t value) override {
        return Put(Json(value)) != nullptr;
    }
    bool number_float(typename Base::number_float_t value,
                      const typename Base::string_t&) override {
        return Put(Json(value)) != nullptr;
    }
    bool string(typename Base::string_t& value) override {
        return Put(Json(std::move(value))) != nullptr;
    }
    bool binary(typename Base::binary_t& value) override {
        return Put(Json::binary(std::move(value))) != nullptr;
    }
    bool start_object(std::size_t) override {
        _open.push_back(Put(Json::object()));
        return true;
    }
    bool key(typename Base::string_t& value) override {
        _key = std::move(value);
        return true;
    }
    bool end_object() override {
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        _open.push_back(Put(Json::array()));
        return true;
    }
    bool end_array() override {
        _open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const typename Json::exception&) override {
        return false;
    }

  private:
    // Places a value in the innermost open container (or as the document). A container's
    // place stays put while it is open: nothing is added to its parent meanwhile.
    Json* Put(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& parent = *_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& slot = parent[_key];
        slot = std::move(value);
        return &slot;
    }

    Json& _root;
    std::vector<Json*> _open;
    typename Base::string_t _key;
};

}  // namespace

template <class Json>
void ReadJsonEvents(std::string_view text, nlohmann::json_sax<Json>& builder,
                    std::string_view source, int maxDepth) {
    Guard<Json> guard(builder, text, maxDepth);
    const bool read = Json::sax_parse(text.begin(), text.end(), &guard,
                                      nlohmann::json::input_format_t::json, /*strict=*/true,
                                      /*ignore_comments=*/true);
    if (!read) {
        const TextPlace place = PlaceOf(text, guard.Offset());
        throw JsonTextError(std::string(source), place.line, place.column, guard.Problem());
    }
}

template <class Json>
Json ReadJson(std::string_view text, std::string_view source, int maxDepth) {
    Json result;
    DomBuilder<Json> builder(result);
    ReadJsonEvents<Json>(text, builder, source, maxDepth);
    return result;
}

template void ReadJsonEvents<nlohmann::json>(std::string_view, nlohmann::json_sax<nlohmann::json>&,
                                             std::string_view, int);
template void ReadJsonEvents<nlohmann::ordered_json>(std::string_view,
                                                     nlohmann::json_sax<nlohmann::ordered_json>&,
                                                     std::string_view, int);
template nlohmann::json ReadJson<nlohmann::json>(std::string_view, std::string_view, int);
template nlohmann::ordered_json ReadJson<nlohmann::ordered_json>(std::string_view, std::string_view,
                                                                 int);

}  // namespace tarn
