#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarn {

// "line 3, column 7: <what the reader expected>" for a JSON text that failed to parse, so a
// broken data file can be reported by its place.
std::string JsonErrorPlace(std::string_view text, const nlohmann::json::parse_error& error);

// "line L, column C" of the byte the reader had reached after `bytesRead` bytes.
std::string JsonPlaceAfter(std::string_view text, std::size_t bytesRead);

// A JSON text that cannot be read; what() is "line 3, column 7: <reason>".
class JsonTextError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// How deep the data files the game reads from outside may nest: far more than any of them
// needs, and far less than what the JSON writer and comparisons (which recurse) can take.
inline constexpr int MaxJsonFileDepth = 256;

// Reads a JSON document for a data file that comes from outside (preferences, storage
// files). Like Json::parse, with every fault raised as a JsonTextError naming its place:
// broken syntax, a number beyond the reader's range (which the plain reader throws as another
// kind of error, without a place), and nesting deeper than `maxDepth`.
template <class Json>
Json ParseJsonFile(std::string_view text, int maxDepth = MaxJsonFileDepth);

namespace detail {

// Builds the document from the reader's events, counting how deep it nests.
template <class Json>
class LimitedDomBuilder {
  public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    LimitedDomBuilder(Json& result, std::string_view text, int maxDepth)
        : _dom(result, false), _text(text), _maxDepth(maxDepth) {}

    bool null() { return _dom.null(); }
    bool boolean(bool value) { return _dom.boolean(value); }
    bool number_integer(number_integer_t value) { return _dom.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return _dom.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& s) {
        return _dom.number_float(value, s);
    }
    bool string(string_t& value) { return _dom.string(value); }
    bool binary(binary_t& value) { return _dom.binary(value); }
    bool start_object(std::size_t n) { return Open() && _dom.start_object(n); }
    bool key(string_t& value) { return _dom.key(value); }
    bool end_object() {
        --_depth;
        return _dom.end_object();
    }
    bool start_array(std::size_t n) { return Open() && _dom.start_array(n); }
    bool end_array() {
        --_depth;
        return _dom.end_array();
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) {
        std::string reason = error.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
        if (std::size_t end = reason.find("] "); end != std::string::npos) {
            reason.erase(0, end + 2);
        }
        if (reason.rfind("parse error", 0) == 0) {
            if (std::size_t colon = reason.find(": "); colon != std::string::npos) {
                reason.erase(0, colon + 2);
            }
        }
        _error = JsonPlaceAfter(_text, position) + ": " + reason;
        return false;
    }

    const std::string& Error() const { return _error; }

  private:
    bool Open() {
        if (++_depth > _maxDepth) {
            _error = JsonPlaceAfter(_text, DeepBracketEnd()) + ": nested deeper than " +
                     std::to_string(_maxDepth) + " levels";
            return false;
        }
        return true;
    }
    // The reader does not say where an opening bracket stands; find the one that went too
    // deep by counting brackets outside strings.
    std::size_t DeepBracketEnd() const {
        int depth = 0;
        bool inString = false;
        for (std::size_t i = 0; i < _text.size(); ++i) {
            const char c = _text[i];
            if (inString) {
                if (c == '\\') {
                    ++i;
                } else if (c == '"') {
                    inString = false;
                }
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++depth > _maxDepth) {
                    return i + 1;
                }
            } else if (c == ']' || c == '}') {
                --depth;
            }
        }
        return _text.size();
    }

    nlohmann::detail::json_sax_dom_parser<Json> _dom;
    std::string_view _text;
    int _maxDepth;
    int _depth = 0;
    std::string _error;
};

}  // namespace detail

template <class Json>
Json ParseJsonFile(std::string_view text, int maxDepth) {
    Json result;
    detail::LimitedDomBuilder<Json> builder(result, text, maxDepth);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        throw JsonTextError(builder.Error());
    }
    return result;
}

}  // namespace tarn
