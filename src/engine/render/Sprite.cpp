/*
 * Finds out what a sprite path stands for and remembers the answer. Get starts from defaults, lets
 * the description file override them, and then asks the backend renderer about the picture. Get,
 * Clear and Version all reach the entries through Cache(), which empties them once another
 * renderer is installed. The forget count behind Version tells holders of a returned reference
 * when to fetch it again.
 */
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/Backend.h"
#include "engine/resources/Resources.h"

namespace tarn {

namespace {

// Counts the times the library forgot what it had read.
unsigned& ForgetCount() {
    static unsigned count = 0;
    return count;
}

// An unordered_map does not move its elements when it grows, so references from Get last until the
// cache is cleared.
std::unordered_map<std::string, SpriteInfo>& Cache() {
    static std::unordered_map<std::string, SpriteInfo> cache;
    static unsigned generation = Backend::Generation();
    // Picture sizes come from the renderer; another renderer may know other pictures.
    if (generation != Backend::Generation()) {
        generation = Backend::Generation();
        cache.clear();
        ++ForgetCount();
    }
    return cache;
}

// On false, `out` may already hold the numbers before the bad one, so callers must use it on true
// alone.
bool ReadNumbers(const nlohmann::json& j, float* out, std::size_t n) {
    if (!j.is_array() || j.size() != n) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) {
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

// Applies the description file beside a sprite, if there is one.
void ReadDescription(SpriteInfo& info) {
    std::string descriptionPath = info.path + ".sprite.json";
    std::optional<std::string> text = Resources::LoadText(descriptionPath);
    if (!text) {
        return;
    }
    std::string error;
    std::optional<nlohmann::json> document = Resources::ParseJson(*text, error);
    if (!document) {
        Log::Error("Sprite description " + descriptionPath + ": " + error);
        return;
    }
    const nlohmann::json& j = *document;
    if (!j.is_object()) {
        Log::Error("Sprite description " + descriptionPath + " is not a JSON object");
        return;
    }
    // A bad field is reported and keeps its default, while the other fields still apply.
    auto bad = [&](const char* field) {
        Log::Error("Sprite description " + descriptionPath + ": bad \"" + field + "\"");
    };
    if (auto t = j.find("texture"); t != j.end()) {
        if (t->is_string()) {
            info.texture = t->get<std::string>();
        } else {
            bad("texture");
        }
    }
    float v[4];
    if (auto r = j.find("rect"); r != j.end()) {
        if (ReadNumbers(*r, v, 4)) {
            info.source = {v[0], v[1], v[2], v[3]};
        } else {
            bad("rect");
        }
    }
    if (auto p = j.find("pixelsPerUnit"); p != j.end()) {
        if (p->is_number() && p->get<float>() > 0) {
            info.pixelsPerUnit = p->get<float>();
        } else {
            bad("pixelsPerUnit");
        }
    }
    if (auto p = j.find("pivot"); p != j.end()) {
        if (ReadNumbers(*p, v, 2)) {
            info.pivot = {v[0], v[1]};
        } else {
            bad("pivot");
        }
    }
    if (auto b = j.find("border"); b != j.end()) {
        if (ReadNumbers(*b, v, 4)) {
            info.border = {v[0], v[1], v[2], v[3]};
        } else {
            bad("border");
        }
    }
}

}  // namespace

const SpriteInfo& SpriteLibrary::Get(const std::string& path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it != cache.end()) {
        return it->second;
    }
    SpriteInfo info;
    info.path = path;
    info.texture = path;
    if (!path.empty()) {
        ReadDescription(info);
    }
    // A source rectangle already gives the size, so the renderer is asked just whether the texture
    // exists.
    if (info.source.width > 0 && info.source.height > 0) {
        info.pixelSize = info.source.Size();
        info.found = !path.empty() && Backend::Renderer().TextureSize(info.texture).has_value();
    } else if (auto size =
                   path.empty() ? std::nullopt : Backend::Renderer().TextureSize(info.texture)) {
        info.pixelSize = *size;
        info.found = true;
    }
    if (!info.found) {
        if (!path.empty()) {
            Log::Warning("Sprite not found: " + path);
        }
        // Equal pixel size and scale make WorldSize one unit: 32 / 32 = 1 by default.
        info.pixelSize = {info.pixelsPerUnit, info.pixelsPerUnit};
    }
    // Missing sprites are kept too, which is why their warning is not repeated on the next Get.
    return cache.emplace(path, std::move(info)).first->second;
}

void SpriteLibrary::Clear() {
    Cache().clear();
    ++ForgetCount();
}

unsigned SpriteLibrary::Version() {
    // Called for its side effect: a change of renderer must raise the count before it is read.
    Cache();
    return ForgetCount();
}

}  // namespace tarn
