#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/level/model/MapInformation.h"

namespace tarn {

// A level file that cannot be used: missing, too large, not JSON, or JSON that does not
// describe a level. `Source` is the file (empty when text was parsed directly), `Place`
// where in it: "line 3, column 14" for text that is not JSON, a path such as
// "_mapObjectInformations[3].prefabPath" for a value of the wrong kind, empty for the whole
// file. what() joins the non-empty parts with ": ".
class MapFormatError : public std::runtime_error {
  public:
    MapFormatError(std::string source, std::string place, std::string problem);

    const std::string& Source() const { return _source; }
    const std::string& Place() const { return _place; }
    const std::string& Problem() const { return _problem; }

  private:
    std::string _source;
    std::string _place;
    std::string _problem;
};

// Reading and writing level files.
//
// Reading takes what it knows and leaves the rest: keys the model does not define are
// skipped (so are "_mapRect" and "_mapRectInitialized", which are never stored), a missing
// key or a key whose value is null leaves its field at the default (zero, empty text, empty
// list), and when a key appears twice the last one counts. Everything else that does not fit
// is rejected with a MapFormatError naming the place, because a half-read level is worse
// than no level:
// - text that is not JSON as every data file is read (ReadJson: `//` and `/* */` comments
//   are allowed), or whose top is not an object; the place is the line and column;
// - nesting deeper than MaxDepth anywhere in the file, even under an unknown key (the line
//   and column of the bracket that goes too deep);
// - a known key holding the wrong kind of value: a vector that is not an object, a component
//   that is not a number, a list that is not an array, a list element that is not an object
//   (null included), a template path that is not a string;
// - a number that does not fit a 32-bit float (tiny ones become 0), or a state that is not a
//   whole 32-bit number;
// - a rotating block whose state is not a RotatePlatformType.
// Numbers are converted from their text straight to 32-bit floats, so every written value
// reads back bit for bit.
//
// Writing emits the keys in the order the game has always used ("mapCenter", "size",
// "startPlayerPosition", "_mapObjectInformations"; per entry "position", "size", "rotation",
// "prefabPath", "state", "colliders"), no white space, and every float in the shortest text
// that reads back to the same value ("0.1", "-0.0", "1e-07"). NaN, infinities and template
// paths that are not UTF-8 cannot be written and raise a MapFormatError naming the field.
class LevelFile {
  public:
    static constexpr int MaxDepth = 64;  // a level needs 6
    static constexpr std::size_t MaxFileSize = 16u << 20;

    static MapInformation Parse(std::string_view text, std::string_view source = {});
    static std::string Write(const MapInformation& info);

    // Where the level with this resource path ("Map/map7") lies below the asset root.
    static std::filesystem::path FilePath(const std::filesystem::path& assetRoot,
                                          std::string_view resourcePath);
    // Reads and parses that file; a missing, unreadable or oversized file is a MapFormatError.
    static MapInformation Load(std::string_view resourcePath,
                               const std::filesystem::path& assetRoot);
};

}  // namespace tarn
