/*
 * Runs a sprite animation as a graph of named states joined by conditional transitions. Load, or
 * AddState and AddTransition, fills the graph, and ResolveTransitions turns its names into state
 * indices and hashes. Each Update then either takes the first transition that Applies accepts or
 * adds to the state's time, and the picture is worked out from that time only when asked for.
 * Copies of a machine share one graph through a shared pointer, while the current state, its time,
 * the integers and the set triggers belong to each copy.
 */
#include "engine/render/AnimationStateMachine.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace tarn {

namespace {
// Getters that return a string by reference need something that outlives the call when there is no
// state or picture.
const std::string kEmpty;
}

std::int32_t AnimationStateMachine::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, which would change the hash on
        // platforms where char is signed. The multiplication wraps modulo 2^32 by design.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

std::string AnimationStateMachine::Load(const nlohmann::json& data) {
    // Everything is read into a separate machine that replaces this one only after the last check,
    // so an early return with an error leaves this machine's states, time and parameters as they
    // were.
    AnimationStateMachine loaded;
    if (!data.is_object()) {
        return "expected an object with \"states\"";
    }
    auto states = data.find("states");
    if (states == data.end() || !states->is_array() || states->empty()) {
        return "\"states\" must be a non-empty list";
    }
    for (std::size_t i = 0; i < states->size(); ++i) {
        const nlohmann::json& s = (*states)[i];
        std::string where = "states[" + std::to_string(i) + "]";
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            return where + ": a state needs a \"name\"";
        }
        AnimationState state;
        state.name = s["name"].get<std::string>();
        if (auto f = s.find("frames"); f != s.end()) {
            if (!f->is_array()) {
                return where + ": \"frames\" must be a list of sprite paths";
            }
            for (const nlohmann::json& frame : *f) {
                if (!frame.is_string()) {
                    return where + ": \"frames\" must be a list of sprite paths";
                }
                state.frames.push_back(frame.get<std::string>());
            }
        }
        if (auto r = s.find("frameRate"); r != s.end()) {
            if (!r->is_number() || r->get<double>() <= 0) {
                return where + ": \"frameRate\" must be a positive number";
            }
            state.frameRate = r->get<float>();
        }
        if (auto l = s.find("loop"); l != s.end()) {
            if (!l->is_boolean()) {
                return where + ": \"loop\" must be true or false";
            }
            state.loop = l->get<bool>();
        }
        // Transitions and the default state refer to states by name, and FindState stops at the
        // first match, so a second state of the same name could never be reached.
        if (loaded.FindState(state.name) >= 0) {
            return where + ": state \"" + state.name + "\" appears twice";
        }
        loaded.AddState(std::move(state));
    }
    if (auto transitions = data.find("transitions"); transitions != data.end()) {
        if (!transitions->is_array()) {
            return "\"transitions\" must be a list";
        }
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            const nlohmann::json& t = (*transitions)[i];
            std::string where = "transitions[" + std::to_string(i) + "]";
            if (!t.is_object()) {
                return where + ": expected an object";
            }
            AnimationTransition tr;
            // A missing key counts as success and leaves the field empty; only a value of the
            // wrong type fails.
            auto text = [&](const char* key, std::string& out) {
                auto it = t.find(key);
                if (it == t.end()) {
                    return true;
                }
                if (!it->is_string()) {
                    return false;
                }
                out = it->get<std::string>();
                return true;
            };
            if (!text("from", tr.from) || !text("to", tr.to) || !text("trigger", tr.trigger) ||
                !text("parameter", tr.parameter)) {
                return where + ": \"from\", \"to\", \"trigger\" and \"parameter\" are texts";
            }
            // The states have all been added by now, so a transition may lead to a state that
            // stands anywhere in the list.
            if (loaded.FindState(tr.to) < 0) {
                return where + ": unknown state \"" + tr.to + "\"";
            }
            if (!tr.from.empty() && tr.from != "*" && loaded.FindState(tr.from) < 0) {
                return where + ": unknown state \"" + tr.from + "\"";
            }
            if (auto e = t.find("equals"); e != t.end()) {
                if (!e->is_number_integer()) {
                    return where + ": \"equals\" must be a whole number";
                }
                // Required with a parameter, since the field's default of 0 would otherwise be
                // tested silently. Without a parameter the number is read but Applies ignores it.
                tr.equals = e->get<int>();
            } else if (!tr.parameter.empty()) {
                return where + ": \"parameter\" needs \"equals\"";
            }
            if (auto a = t.find("afterEnd"); a != t.end()) {
                if (!a->is_boolean()) {
                    return where + ": \"afterEnd\" must be true or false";
                }
                tr.afterEnd = a->get<bool>();
            }
            // With no condition at all, the transition would be taken at the first Update that
            // reached it in a matching state.
            if (tr.trigger.empty() && tr.parameter.empty() && !tr.afterEnd) {
                return where + ": a transition needs a trigger, a parameter or \"afterEnd\"";
            }
            loaded.AddTransition(std::move(tr));
        }
    }
    if (auto d = data.find("defaultState"); d != data.end()) {
        if (!d->is_string() || loaded.FindState(d->get<std::string>()) < 0) {
            return "\"defaultState\" must name one of the states";
        }
        loaded.SetDefaultState(d->get<std::string>());
    }
    if (auto p = data.find("parameters"); p != data.end()) {
        if (!p->is_object()) {
            return "\"parameters\" must map names to whole numbers";
        }
        for (auto it = p->begin(); it != p->end(); ++it) {
            if (!it->is_number_integer()) {
                return "parameter \"" + it.key() + "\" must be a whole number";
            }
            loaded.SetInteger(it.key(), it->get<int>());
        }
    }
    *this = std::move(loaded);
    // Reset changes only the state and its time, so the parameter start values just loaded survive
    // it.
    Reset();
    return {};
}

AnimationStateMachine::Graph& AnimationStateMachine::OwnGraph() {
    // Copy on write: a graph that other machines also hold is cloned before it is changed, so
    // their states stay untouched. Call this before any change to the graph.
    if (_graph.use_count() != 1) {
        _graph = std::make_shared<Graph>(*_graph);
    }
    return *_graph;
}

void AnimationStateMachine::AddState(AnimationState state) {
    OwnGraph().states.push_back(std::move(state));
    ResolveTransitions();  // a transition may name the state just added
}

void AnimationStateMachine::AddTransition(AnimationTransition transition) {
    OwnGraph().transitions.push_back(std::move(transition));
    ResolveTransitions();
}

void AnimationStateMachine::ResolveTransitions() {
    Graph& graph = OwnGraph();
    // Rebuilt whole so that resolved[i] always belongs to transitions[i]. A name with no state yet
    // becomes -1, and a target of -1 keeps Applies from accepting the transition until a later
    // AddState supplies it.
    graph.resolved.clear();
    for (const AnimationTransition& t : graph.transitions) {
        ResolvedTransition r;
        r.to = FindState(t.to);
        r.fromAny = t.from.empty() || t.from == "*";
        r.from = r.fromAny ? -1 : FindState(t.from);
        r.trigger = StringToHash(t.trigger);
        r.parameter = StringToHash(t.parameter);
        graph.resolved.push_back(r);
    }
}

void AnimationStateMachine::Reset() {
    int start = FindState(_defaultState);
    if (start < 0) {
        start = _graph->states.empty() ? -1 : 0;
    }
    Enter(start);
}

int AnimationStateMachine::GetInteger(std::int32_t id) const {
    auto it = _integers.find(id);
    // A parameter that was never set reads as 0, so a transition with "equals" 0 can hold from the
    // start.
    return it == _integers.end() ? 0 : it->second;
}

bool AnimationStateMachine::IsTriggerSet(std::string_view name) const {
    return _triggers.count(StringToHash(name)) != 0;
}

void AnimationStateMachine::Update(float dt) {
    if (_current < 0 && !_graph->states.empty()) {
        Reset();
    }
    // Conditions are tested before dt is added. Three pictures at 10 per second with dt 0.1 reach
    // 0.3 in the third Update, so an "afterEnd" transition is taken in the fourth.
    const Graph& graph = *_graph;
    for (std::size_t i = 0; i < graph.transitions.size(); ++i) {
        const AnimationTransition& t = graph.transitions[i];
        const ResolvedTransition& r = graph.resolved[i];
        if (!Applies(t, r)) {
            continue;
        }
        if (!t.trigger.empty()) {
            // Only the trigger of the transition taken is used up; other set triggers wait for a
            // later Update.
            _triggers.erase(r.trigger);
        }
        // The first picture of the new sequence shows for a whole frame.
        Enter(r.to);
        return;
    }
    _stateTime += dt;
}

const AnimationState* AnimationStateMachine::CurrentState() const {
    // The pointer leads into the graph's vector, so adding a state can invalidate it.
    return _current >= 0 ? &_graph->states[std::size_t(_current)] : nullptr;
}

const std::string& AnimationStateMachine::CurrentStateName() const {
    const AnimationState* s = CurrentState();
    return s ? s->name : kEmpty;
}

std::int32_t AnimationStateMachine::CurrentStateHash() const {
    const AnimationState* s = CurrentState();
    // The layer name is part of the hashed text, so compare the result with the hash of "Base
    // Layer.Idle", not of "Idle".
    return s ? StringToHash(std::string(kLayerName) + "." + s->name) : 0;
}

int AnimationStateMachine::CurrentFrameIndex() const {
    const AnimationState* s = CurrentState();
    if (!s || s->frames.empty()) {
        return -1;
    }
    const int n = int(s->frames.size());
    // A small allowance keeps a frame boundary from being lost to rounding. Counted in
    // doubles: a state held for very long counts more pictures than an int holds.
    const double shown = std::floor(double(_stateTime) * double(s->frameRate) + 1e-4);
    // Written as a negation so that a NaN time also gives the first picture, as a negative one
    // does.
    if (!(shown > 0.0)) {
        return 0;
    }
    if (s->loop) {
        // With 3 pictures and 7 steps played, a loop shows index 1 and a sequence that holds shows
        // index 2. The reduction happens in doubles, before the conversion to int.
        return int(std::fmod(shown, double(n)));
    }
    return shown >= double(n - 1) ? n - 1 : int(shown);
}

const std::string& AnimationStateMachine::CurrentSprite() const {
    int i = CurrentFrameIndex();
    return i < 0 ? kEmpty : _graph->states[std::size_t(_current)].frames[std::size_t(i)];
}

bool AnimationStateMachine::HasPlayedThrough() const {
    const AnimationState* s = CurrentState();
    if (!s) {
        return false;
    }
    // A state without pictures counts as having one, so at 10 pictures per second it has played
    // through after 0.1 seconds instead of at once.
    float n = float(std::max<std::size_t>(s->frames.size(), 1));
    return _stateTime * s->frameRate + 1e-4f >= n;
}

int AnimationStateMachine::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _graph->states.size(); ++i) {
        if (_graph->states[i].name == name) {
            return int(i);
        }
    }
    return -1;
}

bool AnimationStateMachine::WaitsForCalls() const {
    if (_current < 0 && !_graph->states.empty()) {
        return false;  // the next update enters the default state
    }
    for (std::size_t i = 0; i < _graph->transitions.size(); ++i) {
        // Passing true treats "afterEnd" as already met, so a transition that only needs time
        // prevents waiting, while one lacking its trigger or parameter value does not. Animator
        // rests on this answer.
        if (Applies(_graph->transitions[i], _graph->resolved[i], true)) {
            return false;
        }
    }
    return true;
}

// `played`: as if the state had played to its end, as it will have some day.
bool AnimationStateMachine::Applies(const AnimationTransition& t, const ResolvedTransition& r,
                                    bool played) const {
    if (r.to < 0) {
        return false;
    }
    if (r.fromAny) {
        // This holds only for transitions from any state; one that names the same state as "from"
        // and "to" does restart it.
        if (r.to == _current) {
            return false;  // a state does not restart itself
        }
    } else if (r.from != _current) {
        return false;
    }
    // The text decides whether there is a condition, because the resolved hash is filled in even
    // for an absent trigger or parameter.
    if (!t.trigger.empty() && _triggers.count(r.trigger) == 0) {
        return false;
    }
    if (!t.parameter.empty() && GetInteger(r.parameter) != t.equals) {
        return false;
    }
    if (t.afterEnd && !played && !HasPlayedThrough()) {
        return false;
    }
    return true;
}

void AnimationStateMachine::Enter(int state) {
    _current = state;
    // Time counts from entry, which both the picture index and HasPlayedThrough rely on.
    _stateTime = 0.0f;
}

}  // namespace tarn
