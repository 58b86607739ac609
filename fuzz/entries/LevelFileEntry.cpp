#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "FuzzEntries.h"
#include "core/jobs/JobExecutor.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "engine/base/Log.h"
#include "engine/resources/ObjectTree.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/RegisterGameComponents.h"
#include "game/level/LevelFile.h"
#include "game/level/MapInitializer.h"

namespace tarn::fuzz {

namespace {

constexpr const char* kSource = "fuzz-level.json";
constexpr int kFrames = 3;

const ComponentRegistry& Registry() {
    static const ComponentRegistry* registry = [] {
        auto* r = new ComponentRegistry();  // lives as long as the process
        RegisterGameComponents(*r);
        return r;
    }();
    return *registry;
}

// The part of the play screen that reads the level: the bus and job tickers, the map root
// with the registry of map objects and the coin counter, and the map initializer.
const nlohmann::json& PlayScreen() {
    static const nlohmann::json screen = nlohmann::json::parse(R"({"objects": [
        {"name": "Tickers", "components": [{"type": "KelEventUpdater"},
                                           {"type": "JobExecutorUpdater"}]},
        {"name": "Map", "components": [{"type": "MapObjectContainer"}, {"type": "CoinCounter"}]},
        {"name": "Level", "components": [{"type": "MapInitializer", "MapRoot": "Map"}]}
    ]})");
    return screen;
}

void ClearProcessState() {
    JobExecutor::Instance().Clear();
    KelEventSystem::Instance().ClearAll();
    KelQuestionSystem::Instance().Clear();
}

// Points the game at the shipped assets and at the level file for one run, and puts back
// what was there.
class ScopedLevel {
  public:
    explicit ScopedLevel(const std::filesystem::path& file)
        : _previousLevel(MapInitializer::LevelFileOverride()) {
        Resources::SetAssetRootOverride(TARN_ASSET_DIR);
        MapInitializer::SetLevelFileOverride(file);
        ClearProcessState();
    }
    ~ScopedLevel() {
        ClearProcessState();
        MapInitializer::SetLevelFileOverride(_previousLevel);
        Resources::SetAssetRootOverride({});
    }
    ScopedLevel(const ScopedLevel&) = delete;
    ScopedLevel& operator=(const ScopedLevel&) = delete;

  private:
    std::optional<std::filesystem::path> _previousLevel;
};

// What reading the text gives, or empty for a text the reader refuses.
std::optional<MapInformation> Read(std::string_view input) {
    try {
        return LevelFile::Parse(input, kSource);
    } catch (const MapFormatError& e) {
        Expect(e.Source() == kSource,
               "a level error does not name its file: " + std::string(e.what()));
        return std::nullopt;
    }
}

void CheckRoundTrip(const MapInformation& info) {
    std::string written;
    try {
        written = LevelFile::Write(info);
    } catch (const MapFormatError& e) {
        throw Finding(std::string("a level that was read cannot be written: ") + e.what());
    }
    std::optional<MapInformation> again = Read(written);
    Expect(again.has_value(), "a written level cannot be read back: " + written.substr(0, 200));
    Expect(*again == info, "a written level reads back different: " + written.substr(0, 200));
    Expect(LevelFile::Write(*again) == written, "writing a level twice gives two texts");
}

void PlayInScene(std::string_view input, bool readable) {
    const std::filesystem::path file = ScratchFolder() / kSource;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    ScopedLevel level(file);
    LogCapture log;
    {
        Engine engine(Registry());
        ObjectTreeBuilder builder(engine.GetScene(), Registry());
        engine.GetScene().CreateLoaded(builder.BuildScreen(PlayScreen(), "fuzz play screen"));
        auto* initializer = engine.GetScene().Find("Level")->GetComponent<MapInitializer>();
        Expect(initializer != nullptr, "the play screen has no map initializer");
        Expect(initializer->Loaded() == readable,
               readable ? "a readable level was not built: " + initializer->LoadError()
                        : std::string("a level the reader refuses was built"));
        if (!readable) {
            Expect(initializer->LoadError().find(file.string()) != std::string::npos,
                   "the load error does not name the file: " + initializer->LoadError());
        }
        for (int i = 0; i < kFrames; ++i) {
            engine.Tick(1.0f / 60.0f);
        }
        engine.Shutdown();
    }
    for (const LogCapture::Line& line : log.Lines()) {
        Expect(line.text.rfind("Exception in ", 0) != 0,
               "an error escaped a component: " + line.text);
    }
}

}  // namespace

void LevelFileEntry(std::string_view input) {
    std::optional<MapInformation> info = Read(input);
    if (info) {
        CheckRoundTrip(*info);
    }
    PlayInScene(input, info.has_value());
}

}  // namespace tarn::fuzz
