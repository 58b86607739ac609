#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/Errors.h"
#include "game/level/model/MapInformation.h"

namespace tarn {

// Reading and writing level files.
//
// Reading takes what it knows and leaves the rest: keys the model does not define are
// skipped (so are "_mapRect" and "_mapRectInitialized", which are never stored), a missing
// key or a key whose value is null leaves its field at the default (zero, empty text, empty
// list), and when a key appears twice the last one counts. Everything else that does not fit
// is rejected with a MapFormatError naming the place, because a half-read level is worse
// than no level:
// - text that is not JSON as every data file is read (JsonCursor: `//` and `/* */` comments
//   are allowed), or whose top is not an object; the place is the line and column. Such a
//   fault comes before any value that does not fit, wherever the two stand in the file;
// - nesting deeper than MaxDepth anywhere in the file, even under an unknown key (the line
//   and column of the bracket that goes too deep);
// - a known key holding the wrong kind of value: a vector that is not an object, a component
//   that is not a number, a list that is not an array, a list element that is not an object
//   (null included), a template path that is not a string;
// - a number that does not fit a 32-bit float (tiny ones become 0), or a state that is not a
//   whole 32-bit number;
// - a rotating block whose state is not a RotatePlatformType.
// When several values do not fit, the one reported is the first in the model's order (the
// order in which writing emits the keys, below; list elements by index), not in the file's.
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
    // Far more than any level needs; more is refused before anything is built.
    static constexpr std::size_t MaxEntries = 100'000;

    static MapInformation Parse(std::string_view text, std::string_view source = {});
    static std::string Write(const MapInformation& info);

    // Where the level with this resource path ("Map/map7") lies below the asset root.
    static std::filesystem::path FilePath(const std::filesystem::path& assetRoot,
                                          std::string_view resourcePath);
    // Reads and parses that file; a missing, unreadable or oversized file is a MapFormatError.
    static MapInformation Load(std::string_view resourcePath,
                               const std::filesystem::path& assetRoot);
    // The text of a level file anywhere: a MapFormatError for a missing file, one that is
    // not a regular file (a device, a pipe, a folder), or one over MaxFileSize.
    static std::string ReadText(const std::filesystem::path& file);
};

}  // namespace tarn
