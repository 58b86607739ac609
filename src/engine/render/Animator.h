#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/render/AnimationStateMachine.h"
#include "engine/scene/Component.h"

namespace tarn {

class SpriteRenderer;

// Plays a sprite animation state machine on the SpriteRenderer of its object. The machine is
// template data, either inline or as a resource shared by several templates:
//   { "type": "Animator", "controller": "Animations/Player" }
//   { "type": "Animator", "controller": { "defaultState": "Idle", "states": [...],
//                                         "transitions": [...] } }
// (see AnimationStateMachine::Load for the fields). The machine advances at the end of each
// frame, so parameters and triggers set during the frame show in the same frame's picture.
class Animator : public Component {
  public:
    nlohmann::json controller;  // a resource path, or the machine itself

    static std::int32_t StringToHash(std::string_view name) {
        return AnimationStateMachine::StringToHash(name);
    }

    void SetInteger(std::string_view name, int value) { _machine.SetInteger(name, value); }
    void SetInteger(std::int32_t id, int value) { _machine.SetInteger(id, value); }
    int GetInteger(std::string_view name) const { return _machine.GetInteger(name); }
    void SetTrigger(std::string_view name) { _machine.SetTrigger(name); }
    void SetTrigger(std::int32_t id) { _machine.SetTrigger(id); }

    // The full-path hash of the current state ("Base Layer.<state>").
    std::int32_t CurrentStateHash() const { return _machine.CurrentStateHash(); }
    const std::string& CurrentStateName() const { return _machine.CurrentStateName(); }
    AnimationStateMachine& Machine() { return _machine; }
    const AnimationStateMachine& Machine() const { return _machine; }

    // Advances by `dt` seconds and shows the current picture (the engine does this each frame).
    void Advance(float dt);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnEndOfFrame() override;

  private:
    void ShowCurrentPicture();

    AnimationStateMachine _machine;
};

}  // namespace tarn
