#include <fstream>
#include <memory>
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

std::filesystem::path LevelPath() {
    return ScratchFolder() / kSource;
}

// One headless session of the play screen on the scratch level file, kept from input to
// input: each input builds the play screen afresh from the file (as a restart does), while
// the registry, templates, texts and settings stay loaded.
class PlaySession {
  public:
    PlaySession() {
        std::filesystem::create_directories(ScratchFolder() / "session-data");
        RunOptions options;
        options.levelFile = LevelPath().string();
        options.headless = true;
        options.frames = kFrames;
        options.assets = TARN_ASSET_DIR;
        options.dataDir = (ScratchFolder() / "session-data").string();
        _session = std::make_unique<GameSession>(options, true);
    }

    // Plays the level now in the file: whether it could be played, Error() if not.
    bool Play() {
        const bool started = _started ? _session->Restart() : _session->Start();
        _started = true;
        if (started) {
            while (!_session->Finished()) {
                _session->Frame();
            }
        }
        return started;
    }
    const std::string& Error() const { return _session->Error(); }

  private:
    ScopedSessionState _restore;  // destroyed after the session
    std::unique_ptr<GameSession> _session;
    bool _started = false;
};

// The session kept between inputs; never destroyed at the process's end, when the statics
// it leans on may be gone already.
PlaySession*& SharedSession() {
    static PlaySession* session = nullptr;
    return session;
}

// The level played as the program plays --level-file: the real play screen, headless.
void PlayInScene(std::string_view input, bool readable) {
    {
        std::ofstream out(LevelPath(), std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    // The program plays one level a run; the fuzzer plays each input on the same session,
    // which takes a fraction of building one.
    PlaySession*& session = SharedSession();
    if (session == nullptr) {
        session = new PlaySession();
    }
    LogCapture log;
    const bool started = session->Play();
    Expect(started == readable, readable ? "a readable level was not played: " + session->Error()
                                         : std::string("a level the reader refuses was played"));
    if (!readable) {
        Expect(session->Error().find(LevelPath().string()) != std::string::npos,
               "the load error does not name the file: " + session->Error());
    }
    for (const LogCapture::Line& line : log.Lines()) {
        Expect(line.text.rfind("Exception in ", 0) != 0,
               "an error escaped a component: " + line.text);
    }
}

}  // namespace

void EndSharedSessions() {
    delete SharedSession();
    SharedSession() = nullptr;
}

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
