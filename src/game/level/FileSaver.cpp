#include "game/level/FileSaver.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/level/LevelFile.h"
#include "game/map/IMapObject.h"
#include "game/map/MapSizeObject.h"
#include "game/map/RotateBlockPlatformObject.h"

namespace tarn {

MapInformation FileSaver::Export(GameObject& root) {
    MapInformation info;
    std::vector<MapObjectInformation> entries;
    for (GameObject* object : root.GetSubtree()) {
        if (object != &root && !object->IsActiveInHierarchy()) {
            continue;
        }
        for (IMapObject* mapObject : object->GetComponents<IMapObject>()) {
            const Transform& t = object->GetTransform();
            Vector3 position = t.GetPosition();
            Vector3 scale = t.GetLocalScale();
            if (dynamic_cast<MapSizeObject*>(mapObject) != nullptr) {
                info.mapCenter = {position.x, position.y};
                info.size = {scale.x, scale.y};
            }
            MapObjectInformation entry;
            entry.position = {position.x, position.y};
            entry.size = {scale.x, scale.y};
            entry.rotation = t.GetRotation();
            entry.prefabPath = mapObject->GetTemplatePath();
            if (auto* block = dynamic_cast<RotateBlockPlatformObject*>(mapObject)) {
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

std::optional<std::filesystem::path> FileSaver::SaveObjects() {
    if (mapBuilderRoot == nullptr) {
        Log::Error("FileSaver: no map to save");
        return std::nullopt;
    }
    std::string name = filePathInput != nullptr ? filePathInput->text : std::string();
    if (!Files::IsSafeName(name)) {
        Log::Error("A level can only be saved under a plain file name inside the data folder, not \"" +
                   name + "\"");
        return std::nullopt;
    }
    try {
        std::string text = LevelFile::Write(Export(*mapBuilderRoot));
        std::filesystem::path file = Files::InDataFolder(name);
        Files::WriteText(file, text);
        Log::Message("Level saved: " + file.string());
        return file;
    } catch (const std::exception& e) {
        Log::Error(std::string("The level cannot be saved: ") + e.what());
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
    Log::Message(DataFolder().string());
}

}  // namespace tarn
