#include <cstddef>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzEntries.h"
#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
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

// Every object below `object` (itself first) as a line: path, active flag, world position and
// components with their enabled flags.
void DescribeObjects(const GameObject& object, std::vector<std::string>& lines) {
    const Vector3 at = object.GetTransform().GetPosition();
    std::string line = object.GetPath() + (object.IsActiveSelf() ? " on" : " off") + " at " +
                       number::Shortest(at.x) + "," + number::Shortest(at.y) + "," +
                       number::Shortest(at.z) + ":";
    for (const Component* component : object.GetAllComponents()) {
        line += " " + component->GetTypeName() + (component->IsEnabled() ? "" : "(off)");
    }
    lines.push_back(std::move(line));
    for (const GameObject* child : object.GetChildren()) {
        DescribeObjects(*child, lines);
    }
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

    // Plays the level now in the file: whether it could be played, Error() if not. With
    // `played`, the trace, the outcome and the objects of the play go there.
    bool Play(PlayedLevel* played) {
        BusTrace& trace = _session->Trace();
        const std::size_t firstLine = trace.Lines().size();
        trace.KeepLines(played != nullptr);
        const bool started = _started ? _session->Restart() : _session->Start();
        _started = true;
        if (started) {
            while (!_session->Finished()) {
                _session->Frame();
            }
        }
        if (played != nullptr) {
            played->result = _session->Result().Line();
            played->trace.assign(trace.Lines().begin() + std::ptrdiff_t(firstLine),
                                 trace.Lines().end());
            for (const GameObject* root : _session->GetEngine().GetScene().GetRootObjects()) {
                DescribeObjects(*root, played->objects);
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

// The level played as the program plays --level-file: the real play screen, headless. The
// program plays one level a run; the fuzzer plays each input on the same session, which takes
// a fraction of building one.
PlayedLevel Play(std::string_view input, bool describe) {
    {
        std::ofstream out(LevelPath(), std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    PlaySession*& session = SharedSession();
    if (session == nullptr) {
        session = new PlaySession();
    }
    LogCapture log;
    PlayedLevel played;
    played.started = session->Play(describe ? &played : nullptr);
    played.error = session->Error();
    for (const LogCapture::Line& line : log.Lines()) {
        played.log.push_back(std::to_string(int(line.level)) + " " + line.text);
    }
    return played;
}

void PlayInScene(std::string_view input, bool readable) {
    const PlayedLevel played = Play(input, false);
    Expect(played.started == readable, readable
                                           ? "a readable level was not played: " + played.error
                                           : std::string("a level the reader refuses was played"));
    if (!readable) {
        Expect(played.error.find(LevelPath().string()) != std::string::npos,
               "the load error does not name the file: " + played.error);
    }
    for (const std::string& line : played.log) {
        // "<level> <text>"
        const std::string_view text = std::string_view(line).substr(line.find(' ') + 1);
        Expect(text.rfind("Exception in ", 0) != 0, "an error escaped a component: " + line);
    }
}

}  // namespace

void EndSharedSessions() {
    delete SharedSession();
    SharedSession() = nullptr;
}

PlayedLevel PlayOnSharedSession(std::string_view input) {
    return Play(input, true);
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
