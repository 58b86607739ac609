/*
 * Saves the level being built: a button click runs SaveObjects, which checks the typed name, walks
 * the scene tree into a MapInformation, turns that into JSON text and writes it below the data
 * folder. A save ends in Report, whether it worked or not, so the log, the screen and the last
 * message agree. Both components attach to their button in OnFirstFrame, and without a Button
 * beside them they stay idle. The second component only tells which folder the levels go to.
 */
#include "game/level/FileSaver.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/DataFolder.h"
#include "engine/services/FilePrefsStore.h"
#include "engine/services/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelRecords.h"
#include "game/map/IMapObject.h"
#include "game/map/RotateBlockPlatformObject.h"

namespace tarn {

MapInformation FileSaver::Export(GameObject& root) {
    MapInformation info;
    std::vector<MapObjectInformation> entries;
    for (GameObject* object : root.GetSubtree()) {
        // The root is taken even when it is inactive; a descendant has to be active.
        if (object != &root && !object->IsActiveInHierarchy()) {
            continue;
        }
        // What is being destroyed (a deleted object, the map a new load replaces) is gone
        // already as far as the level is concerned.
        bool leaving = false;
        // The mark may sit on an ancestor alone, so the whole parent chain is asked, past the root
        // as well.
        for (GameObject* o = object; o != nullptr && !leaving; o = o->GetParent()) {
            leaving = o->IsDestroyPending();
        }
        if (leaving) {
            continue;
        }
        for (IMapObject* mapObject : object->GetComponents<IMapObject>()) {
            const Transform& t = object->GetTransform();
            Vector3 position = t.GetPosition();
            Vector3 scale = t.GetLocalScale();
            // The map size object sets the header fields and then still becomes an entry like the
            // others. With several of them, the last one walked decides.
            if (mapObject->GetKind() == MapObjectKind::MapSize) {
                info.mapCenter = {position.x, position.y};
                info.size = {scale.x, scale.y};
            }
            MapObjectInformation entry;
            entry.position = {position.x, position.y};
            entry.size = {scale.x, scale.y};
            entry.rotation = t.GetRotation();
            entry.prefabPath = mapObject->GetTemplatePath();
            // A rotating block stores its type in the state and no colliders; other objects store
            // their colliders, if they have some, and leave the state alone.
            if (auto* block = AsKind<RotateBlockPlatformObject>(mapObject)) {
                entry.state = static_cast<std::int32_t>(block->RotatePlatformType);
            } else {
                entry.colliders = mapObject->GetColliders().value_or(std::vector<Map2DCollider>());
            }
            entries.push_back(std::move(entry));
        }
    }
    info.SetMapObjectInformations(std::move(entries));
    return info;
}

std::string FileSaver::CheckName(std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (name.empty()) {
        return "Type a file name for the level first";
    }
    if (!Files::IsSafeName(name)) {
        return "A level is saved under a plain file name inside the data folder, not " + quoted +
               " (no \"/\" or \"\\\", no \"..\")";
    }
    static const std::string_view kGameFiles[] = {FilePrefsStore::DefaultFileName,
                                                  LevelRecords::DefaultFileName, "tarnhollow.log"};
    for (std::string_view own : kGameFiles) {
        if (name == own) {
            return quoted + " is a file of the game itself; choose another name";
        }
    }
    // The length test comes first because size() - 4 would wrap around for a shorter name. "a.tmp"
    // has 5 characters, so the part from index 1 is compared and the name is refused.
    if (name.size() >= 4 && name.substr(name.size() - 4) == ".tmp") {
        return "A level file name cannot end in \".tmp\"";
    }
    return {};
}

void FileSaver::Report(std::string message, bool error) {
    if (error) {
        Log::Error(message);
    } else {
        Log::Message(message);
    }
    if (messageText != nullptr) {
        messageText->SetText(message);
        messageText->color =
            error ? Color(1.0f, 0.56f, 0.44f, 1.0f) : Color(0.96f, 0.89f, 0.69f, 1.0f);
    }
    // Moved last, since the log and the text above still need the message.
    _lastMessage = std::move(message);
}

std::optional<std::filesystem::path> FileSaver::SaveObjects() {
    if (mapBuilderRoot == nullptr) {
        Report("FileSaver: no map to save", true);
        return std::nullopt;
    }
    // Without an input field the name is empty, which CheckName refuses.
    std::string name = filePathInput != nullptr ? filePathInput->text : std::string();
    if (std::string refused = CheckName(name); !refused.empty()) {
        Report(refused + "; nothing was saved", true);
        return std::nullopt;
    }
    try {
        // The text is complete before the file is touched, so a level that cannot be written as
        // JSON, such as one with a NaN position, throws here and leaves an earlier file as it was.
        std::string text = LevelFile::Write(Export(*mapBuilderRoot));
        std::filesystem::path file = Files::InDataFolder(name);
        Files::WriteText(file, text);
        Report("Level saved: " + file.string(), false);
        return file;
    } catch (const std::exception& e) {
        Report(std::string("The level cannot be saved: ") + e.what(), true);
        return std::nullopt;
    }
}

void FileSaver::OnFirstFrame() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.Add(Delegate<void()>::Bind<&FileSaver::OnClick>(this));
    }
}

void BasePathButton::OnFirstFrame() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick.Add(Delegate<void()>::Bind<&BasePathButton::OnClick>(this));
    }
}

void BasePathButton::OnClick() {
    const std::string folder = DataFolder().string();
    Log::Message(folder);
    if (messageText != nullptr) {
        messageText->SetText("Levels are saved in " + folder);
        messageText->color = Color(0.96f, 0.89f, 0.69f, 1.0f);
    }
}

}  // namespace tarn
