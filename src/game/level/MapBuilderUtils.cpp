#include "game/level/MapBuilderUtils.h"

#include <map>
#include <set>
#include <string>

#include "core/utils/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/level/LevelFile.h"
#include "game/map/IMapObject.h"
#include "game/map/RotateBlockPlatformObject.h"

namespace tarn {

namespace {

// The entries left out of a level: the first of each kind of fault is reported in full, the
// rest of that kind once at the end with their count, so a level of a million bad entries
// writes a few lines of log, not millions.
class SkippedEntries {
  public:
    explicit SkippedEntries(std::string_view source)
        : _source(source.empty() ? "level" : std::string(source)) {}
    ~SkippedEntries() {
        for (const auto& [kind, count] : _counts) {
            if (count > 1) {
                Log::Error(_source + ": " + std::to_string(count - 1) +
                           " more entries left out because " + kind);
            }
        }
    }
    SkippedEntries(const SkippedEntries&) = delete;
    SkippedEntries& operator=(const SkippedEntries&) = delete;

    void Skip(std::size_t index, const MapObjectInformation& entry, const std::string& kind,
              const std::string& detail = {}) {
        if (++_counts[kind] == 1) {
            Log::Error(_source + ": entry " + std::to_string(index) + " (\"" + entry.prefabPath +
                       "\"): " + (detail.empty() ? kind : detail) + "; the entry is left out");
        }
    }

  private:
    std::string _source;
    std::map<std::string, std::size_t> _counts;
};

}  // namespace

MapInformation MapBuilderUtils::LoadMap(GameObject& mapBuilderRoot, std::string_view fileContent,
                                        bool playMode, std::string_view source) {
    // Whatever stood under the root (an earlier build, objects placed by hand) takes no part:
    // destroyed objects never get a first frame, so they never register.
    PlatformUtils::DestroyAllChilds(mapBuilderRoot);

    MapInformation info = LevelFile::Parse(fileContent, source);
    Engine* engine = mapBuilderRoot.GetScene()->GetEngine();
    SkippedEntries skipped(source);
    std::set<std::string> unbuildable;  // templates tried once already
    const auto& entries = info.MapObjectInformations();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MapObjectInformation& entry = entries[i];
        if (playMode && entry.IsPlayerPosition()) {
            info.startPlayerPosition = entry.position;
            continue;
        }
        GameObject* object =
            unbuildable.contains(entry.prefabPath)
                ? nullptr
                : engine->Instantiate(entry.prefabPath, {entry.position.x, entry.position.y, 0.0f},
                                      entry.rotation, &mapBuilderRoot);
        if (object == nullptr) {
            unbuildable.insert(entry.prefabPath);
            skipped.Skip(i, entry, "their templates cannot be built",
                         "its template cannot be built");
            continue;
        }
        // The entry's number makes every object's path unique, which keeps traces and
        // messages readable on maps with many coins.
        object->SetName(object->GetName() + "#" + std::to_string(i));
        object->GetTransform().SetLocalScale({entry.size.x, entry.size.y, 0.0f});

        IMapObject* mapObject = object->GetComponent<IMapObject>();
        if (mapObject == nullptr) {
            skipped.Skip(i, entry, "their templates carry no map object",
                         "its template carries no map object");
            object->Destroy();
            continue;
        }
        // An entry without boxes of its own keeps its template's.
        if (!entry.colliders.empty()) {
            std::size_t boxes = object->GetComponents<BoxCollider2D>().size();
            if (entry.colliders.size() > boxes) {
                skipped.Skip(i, entry, "they list more collision boxes than their templates have",
                             "it lists " + std::to_string(entry.colliders.size()) +
                                 " collision boxes but its template has " + std::to_string(boxes));
                object->Destroy();
                continue;
            }
            mapObject->SetColliders(entry.colliders);
        }
        if (entry.IsRotateBlock()) {
            if (auto* block = object->GetComponent<RotateBlockPlatformObject>()) {
                block->RotatePlatformType = static_cast<RotatePlatformType>(entry.state);
            } else {
                Log::Error(std::string(source.empty() ? "level" : source) + ": entry " +
                           std::to_string(i) + " (\"" + entry.prefabPath +
                           "\"): names a rotating block but its template has none; its state "
                           "is not used");
            }
        }
    }
    return info;
}

}  // namespace tarn
