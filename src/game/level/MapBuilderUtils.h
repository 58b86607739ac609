#pragma once

#include <string_view>

#include "game/level/model/MapInformation.h"

namespace tarn {

class GameObject;

// Builds a level's objects from its file.
class MapBuilderUtils {
  public:
    // Empties `mapBuilderRoot` and creates every object of the level file `fileContent` under
    // it, each from its template, at its position (depth 0) and rotation, scaled to its size
    // (depth scale 0), with its collision boxes and, for rotating blocks, its type. In play
    // mode the player start entry only sets `startPlayerPosition`; for editing it is placed as
    // a marker object like the rest. Every object is placed before any of them has a first
    // frame.
    //
    // A level that is not a level at all (broken JSON, values of the wrong kind) raises a
    // MapFormatError naming `source` and the place. A bad entry does not stop the level: an
    // entry whose template cannot be built, whose template carries no map object, or that
    // lists more boxes than its template has, is written to the log as an error naming
    // `source`, the entry's index and its template path, and left out.
    static MapInformation LoadMap(GameObject& mapBuilderRoot, std::string_view fileContent,
                                  bool playMode, std::string_view source = {});
};

}  // namespace tarn
