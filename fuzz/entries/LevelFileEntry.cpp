#include <fstream>
#include <optional>
#include <string>

#include "FuzzEntries.h"
#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/DataFolder.h"
#include "engine/services/PrefsStore.h"
#include "game/level/CurrentGameState.h"
#include "game/level/LevelFile.h"
#include "game/level/MapInitializer.h"

namespace tarn::fuzz {

namespace {

constexpr const char* kSource = "fuzz-level.json";
constexpr int kFrames = 3;

// Puts back what a session sets for the whole process, so that other runs in the same process
// start from a fresh state.
class ScopedSessionState {
  public:
    ScopedSessionState() = default;
    ~ScopedSessionState() {
        GameSetup::ResetProcessState();
        MapInitializer::SetLevelFileOverride(std::nullopt);
        Resources::SetAssetRootOverride({});
        SetDataFolderOverride({});
        CurrentGameState::Reset();
        SetCurrentPrefsStore(nullptr);
    }
    ScopedSessionState(const ScopedSessionState&) = delete;
    ScopedSessionState& operator=(const ScopedSessionState&) = delete;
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

// The level played as the program plays --level-file: the real play screen, headless.
void PlayInScene(std::string_view input, bool readable) {
    const std::filesystem::path file = ScratchFolder() / kSource;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    std::filesystem::create_directories(ScratchFolder() / "session-data");
    RunOptions options;
    options.levelFile = file.string();
    options.headless = true;
    options.frames = kFrames;
    options.assets = TARN_ASSET_DIR;
    options.dataDir = (ScratchFolder() / "session-data").string();

    ScopedSessionState restore;
    LogCapture log;
    {
        GameSession session(options, true);
        const bool started = session.Start();
        Expect(started == readable, readable
                                        ? "a readable level was not played: " + session.Error()
                                        : std::string("a level the reader refuses was played"));
        if (!readable) {
            Expect(session.Error().find(file.string()) != std::string::npos,
                   "the load error does not name the file: " + session.Error());
        }
        while (!session.Finished()) {
            session.Frame();
        }
        session.Finish();
    }
    for (const LogCapture::Line& line : log.Lines()) {
        Expect(line.text.rfind("Exception in ", 0) != 0,
               "an error escaped a component: " + line.text);
    }
}

}  // namespace

void LevelTextEntry(std::string_view input) {
    if (std::optional<MapInformation> info = Read(input)) {
        CheckRoundTrip(*info);
    }
}

void LevelFileEntry(std::string_view input) {
    std::optional<MapInformation> info = Read(input);
    if (info) {
        CheckRoundTrip(*info);
    }
    PlayInScene(input, info.has_value());
}

}  // namespace tarn::fuzz
