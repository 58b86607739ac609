/*
 * Turns a level drawn as rows of text into a map, plays it in a headless GameSession and answers
 * questions about the events traced on the way. LevelSketch holds the rows and the collider
 * overrides, and Build makes a MapInformation from them. Play writes that map and the replay text
 * into the temporary folder, since the session takes both as file paths, then runs frames until
 * the session is finished and parses its trace lines into a Played. The queries of Played read
 * that stored trace, so they work after the session is gone. The fixture's destructor resets
 * process-wide state, so that one test's settings do not reach the next.
 */
#include "support/PlayFixture.h"

#include "app/GameSetup.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/NullBackend.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/services/DataFolder.h"
#include "engine/services/PrefsStore.h"
#include "game/level/CurrentGameState.h"
#include "game/level/LevelFile.h"
#include "game/level/MapInitializer.h"
#include "game/player/MainPlayerController.h"

namespace tarn::test {

namespace {

// Space and '.' are missing here because Build deals with them before it looks a tile up. The
// digits share one prefab; Build puts the digit itself into the entry's state.
const std::map<char, const char*>& Legend() {
    static const std::map<char, const char*> legend = {
        {'#', "Wall"},
        {'o', "Obstacle"},
        {'P', "PlayerPosition"},
        {'c', "Coin"},
        {'D', "Door"},
        {'b', "BlueKey"},
        {'y', "YellowKey"},
        {'k', "BlackKey"},
        {'r', "RedKey"},
        {'B', "BlueLock"},
        {'Y', "YellowLock"},
        {'K', "BlackLock"},
        {'R', "RedLock"},
        {'s', "Stakes"},
        {'S', "StakesUp"},
        {'>', "MovePlatformRight"},
        {'<', "MovePlatformLeft"},
        {'^', "MovePlatformUp"},
        {'v', "MovePlatformDown"},
        {'m', "MovePlatformButton"},
        {'n', "MovePlatformButtonOff"},
        {'t', "RotateButton"},
        {'0', "RotateBlock"},
        {'1', "RotateBlock"},
        {'2', "RotateBlock"},
        {'3', "RotateBlock"},
        {'4', "RotateBlock"},
        {'5', "RotateBlock"},
    };
    return legend;
}

MapObjectInformation Entry(const std::string& name, float x, float y) {
    MapObjectInformation e;
    e.position = {x, y};
    e.size = {1, 1};
    e.prefabPath = "Prefab/Map/" + name;
    return e;
}

}  // namespace

LevelSketch::LevelSketch(std::vector<std::string> rows) : _rows(std::move(rows)) {}

// Rows are written top first while y grows upwards, so the row index is flipped: in {"####",
// "#PW#", "####"} the P is in row 1, column 1, which gives (1, 3 - 1 - 1) = (1, 1). Of several
// equal tiles the topmost wins, then the leftmost. A missing tile fails the test but still returns
// (0, 0), which is also a real tile position.
Vector2 LevelSketch::Find(char tile) const {
    for (std::size_t r = 0; r < _rows.size(); ++r) {
        if (auto c = _rows[r].find(tile); c != std::string::npos) {
            return {static_cast<float>(c), static_cast<float>(_rows.size() - 1 - r)};
        }
    }
    ADD_FAILURE() << "no '" << tile << "' in the sketch";
    return {};
}

// The position is cut to whole tiles and a second call for the same tile replaces the first. Build
// looks boxes up only for tiles that have a legend entry, so boxes given for a space or a bare '.'
// have no effect.
LevelSketch& LevelSketch::Colliders(Vector2 at, std::vector<Map2DCollider> colliders) {
    _colliders[{static_cast<int>(at.x), static_cast<int>(at.y)}] = std::move(colliders);
    return *this;
}

MapInformation LevelSketch::Build() const {
    MapInformation info;
    // Entries follow the sketch from the top row down and from left to right, with a tile's floor
    // before its object. Tests that depend on which object comes first in level order rely on
    // this.
    std::vector<MapObjectInformation> entries;
    std::size_t width = 0;
    for (std::size_t r = 0; r < _rows.size(); ++r) {
        // The longest row sets the width; a shorter row just leaves its right end empty.
        width = std::max(width, _rows[r].size());
        const int y = static_cast<int>(_rows.size() - 1 - r);
        for (std::size_t c = 0; c < _rows[r].size(); ++c) {
            const char tile = _rows[r][c];
            const int x = static_cast<int>(c);
            if (tile == ' ') {
                continue;
            }
            if (tile != '#') {
                entries.push_back(Entry("Floor", x, y));
            }
            if (tile == '.') {
                continue;
            }
            auto kind = Legend().find(tile);
            if (kind == Legend().end()) {
                ADD_FAILURE() << "unknown tile '" << tile << "' in the sketch";
                continue;
            }
            MapObjectInformation e = Entry(kind->second, x, y);
            if (tile >= '0' && tile <= '5') {
                e.state = tile - '0';
            }
            if (auto boxes = _colliders.find({x, y}); boxes != _colliders.end()) {
                e.colliders = boxes->second;
            }
            entries.push_back(e);
        }
    }
    const Vector2 size{static_cast<float>(width), static_cast<float>(_rows.size())};
    // Tile positions are whole numbers starting at 0, so the middle is half of the last index: 7
    // columns and 3 rows give (3, 1).
    info.mapCenter = {(size.x - 1) / 2, (size.y - 1) / 2};
    info.size = size;
    MapObjectInformation mapSize = Entry("MapSize", info.mapCenter.x, info.mapCenter.y);
    mapSize.size = size;
    entries.push_back(mapSize);
    info.SetMapObjectInformations(std::move(entries));
    return info;
}

std::vector<TraceLine> Played::Events() const {
    std::vector<TraceLine> out;
    for (const TraceLine& t : trace) {
        if (t.kind == "event" || t.kind == "event-delivered") {
            out.push_back(t);
        }
    }
    return out;
}

// The result keeps the order of the trace, not that of the names, so a test can compare it with an
// expected sequence.
std::vector<std::string> Played::Only(std::initializer_list<const char*> names) const {
    std::vector<std::string> out;
    for (const TraceLine& t : Events()) {
        for (const char* n : names) {
            if (t.name == n) {
                out.push_back(t.payload == "none" ? t.name : t.name + " " + t.payload);
            }
        }
    }
    return out;
}

// An empty payload matches every payload.
int Played::Count(const std::string& name, const std::string& payload) const {
    int n = 0;
    for (const TraceLine& t : Events()) {
        n += t.name == name && (payload.empty() || t.payload == payload) ? 1 : 0;
    }
    return n;
}

std::int64_t Played::FirstFrame(const std::string& name, const std::string& payload) const {
    for (const TraceLine& t : Events()) {
        if (t.name == name && (payload.empty() || t.payload == payload)) {
            return t.frame;
        }
    }
    return -1;
}

// A MovePlayer payload that does not read as two numbers is skipped.
std::vector<Vector2> Played::Positions() const {
    std::vector<Vector2> out;
    for (const TraceLine& t : Events()) {
        Vector2 p;
        if (t.name == "MovePlayer" && std::sscanf(t.payload.c_str(), "(%f, %f)", &p.x, &p.y) == 2) {
            out.push_back(p);
        }
    }
    return out;
}

Vector2 Played::LastPosition() const {
    std::vector<Vector2> p = Positions();
    return p.empty() ? Vector2{} : p.back();
}

int Played::IndexOf(const std::string& name, const std::string& payload, int n) const {
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const TraceLine& t = trace[i];
        // The countdown comes last in the condition, so only matching events use it up: n = 0
        // finds the first match, n = 1 the second. The index returned counts lines of the whole
        // trace, not of Events().
        if ((t.kind == "event" || t.kind == "event-delivered") && t.name == name &&
            (payload.empty() || t.payload == payload) && n-- == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives the last position sent before the n-th matching event, or (0, 0) when no step came before
// it. If the event is missing, the index is -1, the test fails and the loop does not run.
Vector2 Played::PositionAt(const std::string& name, const std::string& payload, int n) const {
    const int index = IndexOf(name, payload, n);
    EXPECT_GE(index, 0) << name << " " << payload << " was never sent";
    Vector2 at;
    for (int i = 0; i < index; ++i) {
        const TraceLine& t = trace[static_cast<std::size_t>(i)];
        if (t.name == "MovePlayer") {
            std::sscanf(t.payload.c_str(), "(%f, %f)", &at.x, &at.y);
        }
    }
    return at;
}

std::vector<std::string> Played::Text() const {
    std::vector<std::string> out;
    for (const TraceLine& t : trace) {
        out.push_back(std::to_string(t.frame) + " " + t.kind + " " + t.name + " " + t.payload);
    }
    return out;
}

std::string ReplayText(float frameTime, std::initializer_list<const char*> steps) {
    std::ostringstream out;
    // The stream writes six significant digits: 1/16 becomes exactly 0.0625, but 1/60 would be
    // rounded to 0.0166667.
    out << "tarnhollow-replay 1\nframe-time " << frameTime << "\nseed 0\n";
    for (const char* s : steps) {
        out << s << '\n';
    }
    return out.str();
}

PlayFixture::~PlayFixture() {
    MapInitializer::SetLevelFileOverride(std::nullopt);
    SetDataFolderOverride({});
    Resources::SetAssetRootOverride({});
    CurrentGameState::Reset();
    GameSetup::ResetProcessState();
}

Played PlayFixture::Play(const MapInformation& level, const Run& run) {
    const auto levelFile = temp.Path() / "level.json";
    const auto replayFile = temp.Path() / "run.replay";
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the session opens them.
    std::ofstream(levelFile) << LevelFile::Write(level);
    std::ofstream(replayFile) << run.replay;

    RunOptions options;
    options.headless = true;
    options.levelFile = levelFile.string();
    options.replay = replayFile.string();
    options.dataDir = (temp.Path() / "data").string();
    options.assets = TARN_ASSET_DIR;
    options.shuffle = run.shuffle;
    options.frames = run.frames;

    Played played;
    // The screen, its templates and the level build without a complaint.
    LogCapture log;
    NullBackend backend(run.width, run.height);
    ScopedPrefsStore keepPrefs;  // the session opens the data folder's store
    // Declared last of these locals, so it is destroyed first, while the preferences guard, the
    // backend and the log capture still exist.
    GameSession session(options, true);
    session.Trace().KeepLines(run.keepTrace);
    // On failure the caller gets a default result and an empty trace, and the captured log is not
    // checked.
    if (!session.Start()) {
        ADD_FAILURE() << "the level cannot be played: " << session.Error();
        return played;
    }
    if (!run.draw) {
        session.GetEngine().SetFrameDrawer(nullptr);
    }
    // Runs after Start, when the scene has objects to change (SetPlayer looks up "Player"), and
    // before the loop's first frame, so the change holds from the first step.
    if (run.setUp) {
        run.setUp(session);
    }
    while (!session.Finished()) {
        session.Frame();
        if (run.eachFrame) {
            run.eachFrame(session);
        }
    }
    session.Finish();
    // Checked after Finish, so that warnings and errors logged while the session closes fail the
    // test too.
    for (const LogCapture::Line& line : log.Lines()) {
        if (line.level != LogLevel::Message) {
            ADD_FAILURE() << "logged: " << line.text;
        }
    }
    played.result = session.Result();
    for (const std::string& line : session.Trace().Lines()) {
        // Each trace line is a JSON object of its own; a missing key or a value of another type
        // throws here.
        auto j = nlohmann::json::parse(line);
        played.trace.push_back({j["frame"].get<std::int64_t>(), j["kind"].get<std::string>(),
                                j["name"].get<std::string>(), j["payload"].get<std::string>()});
    }
    return played;
}

// ASSERT_NE leaves only this function, so after a failure the calling run still plays on with the
// player unchanged.
void SetPlayer(GameSession& session, Vector3 box, float speed) {
    GameObject* player = session.GetEngine().GetScene().Find("Player");
    ASSERT_NE(player, nullptr);
    player->GetComponent<BoxCollider>()->size = box;
    player->GetComponent<MainPlayerController>()->PlayerSpeed = speed;
}

}  // namespace tarn::test
