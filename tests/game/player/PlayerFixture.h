#pragma once

#include <vector>

#include "engine/render/Animator.h"
#include "game/audio/SoundId.h"
#include "game/player/MainPlayerController.h"
#include "game/support/GameSceneFixture.h"

namespace tarn::test {

// The map's query side (container and answer builder) and a player with a 1 x 1 box at speed
// 4, so that one frame of 1/16 s is a step of exactly 0.25.
class PlayerFixture : public GameSceneFixture {
  protected:
    static nlohmann::json PlayerScene() {
        return nlohmann::json::parse(R"([
          { "name": "Map", "components": [
              { "type": "MapObjectContainer" }, { "type": "CanPlayerMoveAnswerBuilder" } ] },
          { "name": "Player", "position": [0, 0, 0], "components": [
              { "type": "BoxCollider", "size": [1, 1, 1] },
              { "type": "MainPlayerController", "PlayerSpeed": 4 } ],
            "children": [ { "name": "Picture", "position": [0, 0, -1], "components": [
              { "type": "SpriteRenderer" }, { "type": "Animator" },
              { "type": "PlayerModelView" } ] } ] }
        ])");
    }

    // Loads the scene with the level starting at `start`, announces `objects` in that order
    // and runs the first frame.
    void StartPlayer(Vector2 start = {0, 0}, const std::vector<StandInMapObject*>& objects = {}) {
        map.startPlayerPosition = start;
        AnswerMapInformation();
        Build(PlayerScene());
        for (StandInMapObject* object : objects) {
            object->Register();
        }
        Frame();
    }

    MainPlayerController& Player() const { return *Get<MainPlayerController>("Player"); }
    PlayerStateContainer& States() const { return *Player().PlayerStates(); }
    IPlayerState* Current() const { return Player().CurrentPlayerState(); }
    Vector2 Position() const { return Player().PlayerState().playerPosition; }
    int Animation() const { return Get<Animator>("Player/Picture")->GetInteger("AnimationState"); }
    static int Number(PlayerAnimationStateEnum state) { return static_cast<int>(state); }

    int SoundsSent(const Guid& eventId, const Guid& sound) const {
        int n = 0;
        for (const Value& v : recorder.Payloads(eventId)) {
            n += v == Value(sound) ? 1 : 0;
        }
        return n;
    }

    EventRecorder recorder;
};

}  // namespace tarn::test
