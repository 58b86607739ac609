#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/render/AnimationStateMachine.h"
#include "engine/scene/Component.h"

namespace tarn {

class SpriteRenderer;

struct AnimationClock;

// Plays a sprite animation state machine on the SpriteRenderer of its object. The machine is
// template data, either inline or as a resource shared by several templates:
//   { "type": "Animator", "controller": "Animations/Player" }
//   { "type": "Animator", "controller": { "defaultState": "Idle", "states": [...],
//                                         "transitions": [...] } }
// (see AnimationStateMachine::Load for the fields). The machine advances at the end of each
// frame, so parameters and triggers set during the frame show in the same frame's picture.
//
// A machine that only waits for a parameter or a trigger (a coin turning, a door shut) is not
// visited every frame: it follows a clock that it shares with every animator whose state has
// played exactly as long, and its picture is worked out when the picture is asked for. Setting
// a parameter or a trigger brings it back to the frame walk.
class Animator : public Component {
  public:
    nlohmann::json controller;  // a resource path, or the machine itself

    static std::int32_t StringToHash(std::string_view name) {
        return AnimationStateMachine::StringToHash(name);
    }

    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(std::int32_t id, int value);
    int GetInteger(std::string_view name) const { return _machine.GetInteger(name); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(std::int32_t id);

    // The full-path hash of the current state ("Base Layer.<state>").
    std::int32_t CurrentStateHash() const { return _machine.CurrentStateHash(); }
    const std::string& CurrentStateName() const { return _machine.CurrentStateName(); }
    AnimationStateMachine& Machine();
    const AnimationStateMachine& Machine() const;

    // Advances by `dt` seconds and shows the current picture (the engine does this each frame).
    void Advance(float dt);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnEndOfFrame() override;
    void OnDisable() override;

  private:
    friend class SpriteRenderer;
    SpriteRenderer* Renderer();
    void ShowCurrentPicture();
    // Follows a shared clock from now on when nothing but time changes the machine, the
    // picture's box stays the same through the sequence, and the renderer has no other driver.
    void TryToRest();
    // Back to the frame walk, the machine's time taken from the clock.
    void Wake();
    // While following a clock: the machine's time and the renderer's picture brought up to date.
    void ShowSharedPicture() const;

    mutable AnimationStateMachine _machine;  // its time follows the clock while resting
    SpriteRenderer* _renderer = nullptr;
    AnimationClock* _clock = nullptr;
    mutable float _shownAt = 0.0f;  // the clock's time when the picture was last worked out
    unsigned _restedOnLibrary = 0;  // the pictures' sizes the rest was judged by
};

}  // namespace tarn
