/*
 * Drives a game session by text commands, answering each line of input with one line of JSON.
 * Handle splits a line into words and dispatches on the first. Press, release and click are only
 * queued in the session's ReplayInput for the next frame, so a step must follow before they can
 * act. The player and the two containers are looked up in the scene once and cached until a screen
 * build hook marks them stale. A faulty command is answered with an error object and the loop goes
 * on.
 */
#include "app/ControlMode.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/GameSession.h"
#include "engine/scene/GameObject.h"
#include "game/map/CoinObject.h"
#include "game/map/KeyContainer.h"
#include "game/map/MapObjectContainer.h"
#include "game/map/RotateBlockPlatformObject.h"
#include "game/map/RotatePlatformTypeHelper.h"
#include "game/player/MainPlayerController.h"
#include "game/replay/PlayControls.h"
#include "game/replay/ReplayInput.h"

namespace tarn {

namespace {

using Json = nlohmann::ordered_json;

Json Error(const std::string& what) {
    return Json{{"error", what}};
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// Accepts a word only if the whole of it is a number that fits T: "12" and "-3" pass, "12x" and
// "+5" do not. The output may already have changed when the answer is false, as "12x" stores 12
// first.
template <class T>
bool ReadNumber(const std::string& word, T& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The tile an object or the player stands on: the nearest whole position.
Json Tile(Vector2 at) {
    // lround takes halves away from zero, so 2.5 becomes 3. Step rounds the same way, so a tile
    // reported here is one that "until tile" can match.
    return Json::array({std::lround(at.x), std::lround(at.y)});
}

Vector2 PositionOf(IMapObject& object) {
    const Vector3 p = object.GetSceneObject()->GetTransform().GetPosition();
    return {p.x, p.y};
}

template <class T>
T* FindInScreen(const Scene& scene) {
    for (GameObject* root : scene.GetRootObjects()) {
        if (T* found = root->GetComponentInChildren<T>(true)) {
            return found;
        }
    }
    return nullptr;
}

bool IsDirection(Direction d) {
    return d != Direction::None;
}

}  // namespace

ControlMode::ControlMode(GameSession& session) : _session(session) {
    _screenHook =
        _session.GetEngine().AddScreenBuildHook([this](const std::string&) { _looked = false; });
}

// The hook captures this object, so it must be removed before the object goes. The session has to
// outlive it, as the engine is reached through the session here.
ControlMode::~ControlMode() {
    _session.GetEngine().RemoveScreenBuildHook(_screenHook);
}

// Refreshes all three cached pointers together when a screen build has cleared _looked. A null
// result is cached as well, so a screen without a player is not searched again until the next
// build.
MainPlayerController* ControlMode::Player() {
    if (!_looked) {
        const Scene& scene = _session.GetEngine().GetScene();
        _player = FindInScreen<MainPlayerController>(scene);
        _container = FindInScreen<MapObjectContainer>(scene);
        _keys = FindInScreen<KeyContainer>(scene);
        _looked = true;
    }
    return _player;
}

MapObjectContainer* ControlMode::Container() {
    // Called for its side effect of refreshing _container.
    Player();
    return _container;
}

KeyContainer* ControlMode::Keys() {
    Player();
    return _keys;
}

// Tells the state by comparing addresses with the container's own state objects. "None" covers a
// missing player, a missing state container and a state not listed here. Step keeps its own list
// of the names it accepts, so a name added here must be added there too.
std::string ControlMode::PlayerStateName() {
    MainPlayerController* player = Player();
    if (player == nullptr || player->PlayerStates() == nullptr) {
        return "None";
    }
    PlayerStateContainer& states = *player->PlayerStates();
    const IPlayerState* current = player->CurrentPlayerState();
    if (current == &states.NormalPlayerState()) {
        return "Normal";
    }
    if (current == &states.PlayerOnMovePlatformState()) {
        return "Riding";
    }
    if (current == &states.PlayerViewMapState()) {
        return "ViewMap";
    }
    if (current == &states.WinPlayerState()) {
        return "Win";
    }
    if (current == &states.DiePlayerState()) {
        return "Die";
    }
    return "None";
}

// The distance covered in one frame: a speed of 3 at a frame time of 0.02 gives 0.06. It is zero
// without a player.
float ControlMode::PlayerStep() {
    MainPlayerController* player = Player();
    return player != nullptr ? player->PlayerSpeed * _session.FrameTime() : 0.0f;
}

Json ControlMode::Handle(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) {
        return Error(
            "an empty command; commands are press, release, click, step, state, "
            "rules and quit");
    }
    const std::string& verb = words[0];
    if (verb == "press" || verb == "release" || verb == "click") {
        if (words.size() != 2) {
            return Error(verb +
                         " takes one control (Up, Down, Left, Right, MapView, Pause or "
                         "a button's object path)");
        }
        return Touch(verb, words[1]);
    }
    if (verb == "step") {
        return Step(words);
    }
    // Names the verbs, so that an unknown one with extra words still gets the unknown command
    // answer.
    if (words.size() != 1 && (verb == "state" || verb == "rules" || verb == "quit")) {
        return Error(verb + " takes nothing after it");
    }
    if (verb == "state") {
        return State();
    }
    if (verb == "rules") {
        return Rules();
    }
    if (verb == "quit") {
        // Set before Finish, so that Run ends even when finishing fails and the answer is an
        // error.
        _quitting = true;
        if (!_session.Finish()) {
            return Error(_session.Error());
        }
        return Result();
    }
    return Error("unknown command '" + verb +
                 "'; commands are press, release, click, step, state, rules and quit");
}

Json ControlMode::Touch(const std::string& action, const std::string& control) {
    ReplayInput* input = _session.GetReplayInput();
    if (input == nullptr) {
        return Error("this run takes no commands");
    }
    if (PlayControls::Find(_session.GetEngine().GetScene(), control) == nullptr) {
        return Error("no control \"" + control + "\" on the screen");
    }
    ReplayStep step;
    // After 120 frames the step is set for frame 121. Several touches sent without a step between
    // them share that frame.
    step.frame = _session.FramesRun() + 1;
    step.action = action == "press"     ? ReplayAction::Press
                  : action == "release" ? ReplayAction::Release
                                        : ReplayAction::Click;
    step.control = control;
    if (!input->Append(step)) {
        return Error("the run is past frame " + std::to_string(step.frame));
    }
    return Json{{"frame", step.frame}};
}

// Runs up to the given number of frames and answers with State() plus the reason for stopping. A
// plain count runs in full. With a condition, a changed outcome also ends the loop, and a tile
// target ends it too when the player changes state or is blocked. The reason "frames" then means
// that none of this happened in time.
Json ControlMode::Step(const std::vector<std::string>& words) {
    const char* usage =
        "step takes a frame count, then optionally 'until tile X Y' or "
        "'until state NAME'";
    std::int64_t frames = 0;
    // Zero frames is allowed and reports the present state without advancing the run.
    if (words.size() < 2 || !ReadNumber(words[1], frames) || frames < 0) {
        return Error(usage);
    }
    enum class Until { Frames, Tile, State } until = Until::Frames;
    int tileX = 0;
    int tileY = 0;
    std::string wanted;
    if (words.size() == 6 && words[2] == "until" && words[3] == "tile") {
        if (!ReadNumber(words[4], tileX) || !ReadNumber(words[5], tileY)) {
            return Error("step ... until tile takes two whole numbers, not '" + words[4] + " " +
                         words[5] + "'");
        }
        until = Until::Tile;
    } else if (words.size() == 5 && words[2] == "until" && words[3] == "state") {
        until = Until::State;
        wanted = words[4];
    } else if (words.size() != 2) {
        return Error(usage);
    }
    // A misspelt name could never match and would use up all the frames, so it is refused before
    // the first one runs.
    if (until == Until::State) {
        static const char* const kStates[] = {"Normal", "Riding", "ViewMap", "Win", "Die"};
        bool known = false;
        for (const char* s : kStates) {
            known = known || wanted == s;
        }
        if (!known) {
            return Error("no player state '" + wanted +
                         "'; the states are Normal, Riding, ViewMap, Win and Die");
        }
    }

    // Taken before the first frame, so that only a change ends the loop, not an outcome that was
    // already there.
    const RunOutcome outcomeBefore = _session.Result().outcome;
    const std::string stateBefore = PlayerStateName();
    std::string stop = "frames";
    Vector2 last;
    int still = 0;
    if (MainPlayerController* player = Player()) {
        last = player->PlayerState().playerPosition;
    }
    for (std::int64_t i = 0; i < frames; ++i) {
        _session.Frame();
        if (until == Until::Frames) {
            continue;
        }
        // Tested before the conditions, so a changed outcome is the reported reason even if the
        // wanted state arrives in the same frame.
        const RunOutcome outcome = _session.Result().outcome;
        if (outcome != outcomeBefore) {
            stop = ToString(outcome);
            break;
        }
        const std::string state = PlayerStateName();
        if (until == Until::State) {
            // Checked only after a frame has run, so a player already in the wanted state still
            // advances by one frame.
            if (state == wanted) {
                stop = "state";
                break;
            }
            continue;
        }
        if (state != stateBefore) {
            stop = "state-changed";
            break;
        }
        MainPlayerController* player = Player();
        if (player == nullptr) {
            continue;
        }
        const PlayerStateDto& p = player->PlayerState();
        const Vector2 at = p.playerPosition;
        // Half a frame's travel on either side of the tile's centre makes a window one step wide,
        // which steady movement should not jump over. With a step of 0.06, a player going from
        // 3.98 to 4.04 matches tile 4 at 3.98, which is within 0.03.
        const float half = PlayerStep() / 2.0f;
        const bool onTile = std::lround(at.x) == tileX && std::lround(at.y) == tileY;
        const bool vertical =
            p.moveDirection == Direction::Top || p.moveDirection == Direction::Bottom;
        const bool horizontal =
            p.moveDirection == Direction::Left || p.moveDirection == Direction::Right;
        const bool nearX = std::fabs(at.x - static_cast<float>(tileX)) <= half;
        const bool nearY = std::fabs(at.y - static_cast<float>(tileY)) <= half;
        // Only the axis of movement has to be close to the centre. Moving along it brings the
        // other coordinate no nearer, so rounding to the tile is enough there. Without a direction
        // both must be close.
        if (onTile && (vertical ? nearY : horizontal ? nearX : nearX && nearY)) {
            stop = "tile";
            break;
        }
        // Counts frames in a row that have a direction but no change of position. A single one is
        // let pass and the second reports "blocked"; moving or losing the direction resets the
        // count.
        still = at == last && IsDirection(p.moveDirection) ? still + 1 : 0;
        last = at;
        if (still >= 2) {
            stop = "blocked";
            break;
        }
    }
    Json answer = State();
    answer["stop"] = stop;
    return answer;
}

Json ControlMode::State() {
    Json state;
    state["frame"] = _session.FramesRun();
    state["outcome"] = ToString(_session.Result().outcome);
    state["screen"] = _session.GetEngine().CurrentScreenName();
    MainPlayerController* player = Player();
    if (player == nullptr) {
        state["player"] = nullptr;
    } else {
        const PlayerStateDto& p = player->PlayerState();
        state["player"] = Json{{"x", p.playerPosition.x},
                               {"y", p.playerPosition.y},
                               {"tile", Tile(p.playerPosition)},
                               {"state", PlayerStateName()},
                               {"direction", ToString(p.moveDirection)}};
    }
    Json coinsLeft = Json::array();
    // Gathered in the same pass as the coins but stored after the keys, because ordered_json
    // writes members in the order they were added.
    Json blocks = Json::array();
    if (MapObjectContainer* container = Container()) {
        for (IMapObject* object : container->MapObjects()) {
            if (AsKind<CoinObject>(object) != nullptr) {
                coinsLeft.push_back(Tile(PositionOf(*object)));
            } else if (auto* block = AsKind<RotateBlockPlatformObject>(object)) {
                blocks.push_back(Json{{"tile", Tile(PositionOf(*object))},
                                      {"type", static_cast<int>(block->RotatePlatformType)},
                                      {"name", ToString(block->RotatePlatformType)}});
            }
        }
    }
    state["coins"] = Json{{"taken", _session.Result().coins}, {"left", coinsLeft}};
    Json keys = Json::array();
    if (KeyContainer* held = Keys()) {
        for (KeyType key : held->Keys()) {
            keys.push_back(ToString(key));
        }
    }
    state["keys"] = keys;
    state["blocks"] = blocks;
    return state;
}

Json ControlMode::Rules() {
    Json types = Json::array();
    // Counts up from 0 until a number is no longer a type, so the type values must have no gaps; a
    // gap would cut the list short.
    for (int value = 0; IsRotatePlatformType(value); ++value) {
        const auto type = static_cast<RotatePlatformType>(value);
        std::pair<Direction, Direction> closed;
        RotatePlatformTypeHelper::InsideDirections(type, closed);
        types.push_back(
            Json{{"type", value},
                 {"name", ToString(type)},
                 {"closed", Json::array({ToString(closed.first), ToString(closed.second)})},
                 {"next", static_cast<int>(RotatePlatformTypeHelper::GetNextType(type))}});
    }
    return Json{
        {"blockTypes", types}, {"frameTime", _session.FrameTime()}, {"playerStep", PlayerStep()}};
}

Json ControlMode::Result() const {
    const RunResult result = _session.Result();
    return Json{
        {"result", ToString(result.outcome)}, {"frame", result.frame}, {"coins", result.coins}};
}

void ControlMode::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!_quitting && std::getline(in, line)) {
        // Flushed after each answer, so that a caller on a pipe can read it before sending the
        // next command. The answer to quit is written before the loop tests _quitting.
        out << Handle(line).dump() << '\n' << std::flush;
    }
}

}  // namespace tarn
