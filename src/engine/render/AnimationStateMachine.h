#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tarn {

// One state: a sequence of sprite pictures shown at a steady rate.
struct AnimationState {
    std::string name;
    std::vector<std::string> frames;  // sprite resource paths
    float frameRate = 10.0f;          // pictures per second
    bool loop = true;                 // otherwise the last picture holds
};

// A way from one state to another. Every condition that is given must hold: the trigger is
// set, the integer parameter has the value, the state has played to its end.
struct AnimationTransition {
    std::string from;  // empty or "*": from any other state
    std::string to;
    std::string trigger;
    std::string parameter;  // integer parameter tested against `equals`
    int equals = 0;
    bool afterEnd = false;  // the sequence has played through once
};

// The state machine of a sprite animation, driven by integer parameters and triggers.
// Parameters and triggers are known by name or by the hash of their name (StringToHash), so
// a component can compute its identifier once. A trigger stays set until a transition uses it.
class AnimationStateMachine {
  public:
    // A stable 32-bit hash of a name (FNV-1a).
    static std::int32_t StringToHash(std::string_view name);
    // The layer all states belong to; a state's full path is "<layer>.<state>".
    static constexpr const char* kLayerName = "Base Layer";

    // Reads states, transitions, the default state and parameter start values from template
    // data. Returns "" or what is wrong (the machine is then left empty).
    std::string Load(const nlohmann::json& data);

    void AddState(AnimationState state);
    void AddTransition(AnimationTransition transition);
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }
    const std::vector<AnimationState>& States() const { return _graph->states; }

    // Enters the default state (the first state when none is named).
    void Reset();

    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(std::int32_t id, int value) { _integers[id] = value; }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(std::int32_t id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(std::int32_t id) { _triggers.insert(id); }
    bool IsTriggerSet(std::string_view name) const;

    // Takes the first transition whose conditions hold (in the order they were given) and
    // starts its sequence; without one, lets `dt` seconds of the current state play.
    void Update(float dt);

    const AnimationState* CurrentState() const;
    const std::string& CurrentStateName() const;
    // Hash of the current state's full path ("Base Layer.Idle"); 0 with no state.
    std::int32_t CurrentStateHash() const;
    int CurrentFrameIndex() const;
    // The picture to show now; empty with no state or a state without frames.
    const std::string& CurrentSprite() const;
    // The current state has shown every picture once (and, if it does not loop, holds).
    bool HasPlayedThrough() const;
    // How long the current state has played, in seconds.
    float StateTime() const { return _stateTime; }
    void SetStateTime(float seconds) { _stateTime = seconds; }
    // No transition can be taken, however long the state plays, until a parameter or a
    // trigger is set: only the picture of the current sequence changes with time.
    bool WaitsForCalls() const;

  private:
    int FindState(std::string_view name) const;
    void Enter(int state);

    // The states and transitions, which never change once loaded: copies of a machine (every
    // coin's animator copies the one its controller file gave) share them.
    // A transition with its states as numbers and its names as hashes, worked out when the
    // machine is put together, so that a frame compares no texts.
    struct ResolvedTransition {
        int to = -1;
        int from = -1;
        bool fromAny = true;
        std::int32_t trigger = 0;    // hash, when there is a trigger
        std::int32_t parameter = 0;  // hash, when there is a parameter
    };
    struct Graph {
        std::vector<AnimationState> states;
        std::vector<AnimationTransition> transitions;
        std::vector<ResolvedTransition> resolved;  // one a transition
    };
    Graph& OwnGraph();
    void ResolveTransitions();
    bool Applies(const AnimationTransition& t, const ResolvedTransition& r,
                 bool played = false) const;

    std::shared_ptr<Graph> _graph = std::make_shared<Graph>();
    std::string _defaultState;
    std::unordered_map<std::int32_t, int> _integers;
    std::unordered_set<std::int32_t> _triggers;
    int _current = -1;
    float _stateTime = 0.0f;
};

}  // namespace tarn
