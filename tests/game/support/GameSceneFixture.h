#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/resources/ObjectTree.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"
#include "game/camera/RegisterCameraComponents.h"
#include "game/input/RegisterInputComponents.h"
#include "game/level/model/MapInformation.h"
#include "game/map/IMapObject.h"
#include "game/map/MapObjectContainer.h"
#include "game/map/RectUtils.h"
#include "game/map/RegisterMapComponents.h"
#include "game/player/RegisterPlayerComponents.h"

namespace tarn::test {

// Every event sent on the bus while it lives, in order, with its payload.
class EventRecorder {
  public:
    struct Sent {
        Guid id;
        Value value;
    };

    EventRecorder() {
        KelEventSystem::SetTrace(EventTraceHook::FromCallable([this](const EventTrace& trace) {
            if (trace.kind == EventTraceKind::Sent) {
                _sent.push_back({trace.eventId, trace.value});
            }
        }));
    }
    ~EventRecorder() { KelEventSystem::SetTrace({}); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    int Count(const Guid& id) const {
        int n = 0;
        for (const Sent& s : _sent) {
            n += s.id == id ? 1 : 0;
        }
        return n;
    }
    std::vector<Value> Payloads(const Guid& id) const {
        std::vector<Value> out;
        for (const Sent& s : _sent) {
            if (s.id == id) {
                out.push_back(s.value);
            }
        }
        return out;
    }
    const std::vector<Sent>& All() const { return _sent; }
    void Clear() { _sent.clear(); }

  private:
    std::vector<Sent> _sent;
};

// A map object of the tests, standing in for the real kinds: it refuses every step whose
// probe overlaps its wall rectangle (it has none: it lets everything pass), counts its votes
// and keeps the last question it was asked.
class StandInMapObject : public IMapObject {
  public:
    explicit StandInMapObject(std::int32_t id, std::optional<Rect> wall = std::nullopt)
        : _id(id), _wall(wall) {}

    int votes = 0;
    CanPlayerMoveQuestion lastQuestion;
    std::function<void(const CanPlayerMoveQuestion&)> onVote;

    std::int32_t GetId() const override { return _id; }
    bool CanPlayerMove(const CanPlayerMoveQuestion& question) override {
        ++votes;
        lastQuestion = question;
        if (onVote) {
            onVote(question);
        }
        return !_wall || !RectUtils::IsIntersect(question.moveRect, *_wall);
    }
    std::string GetTemplatePath() const override { return "Prefab/Test/StandIn"; }
    GameObject* GetSceneObject() const override { return nullptr; }
    std::optional<std::vector<Map2DCollider>> GetColliders() const override { return std::nullopt; }
    void SetColliders(const std::vector<Map2DCollider>&) override {}
    MapObjectKind GetKind() const override { return MapObjectKind::Obstacle; }

    // Announces itself to the container, as the real kinds do on their first frame.
    void Register() { KelEventSystem::Instance().SendEvent(EventId::RegisterMapObject, this); }

  private:
    std::int32_t _id;
    std::optional<Rect> _wall;
};

// A headless engine with the engine's and this module's components, fresh buses, and helpers
// to build a small scene from JSON and run frames of a fixed length.
class GameSceneFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 16.0f;

    GameSceneFixture() {
        KelEventSystem::Instance().ClearAll();
        KelQuestionSystem::Instance().Clear();
        RegisterEngineComponents(registry);
        RegisterMapComponents(registry);
        RegisterPlayerComponents(registry);
        RegisterInputComponents(registry);
        RegisterCameraComponents(registry);
        engine = std::make_unique<Engine>(registry);
    }
    ~GameSceneFixture() override {
        engine.reset();
        KelEventSystem::Instance().ClearAll();
        KelQuestionSystem::Instance().Clear();
    }

    // Builds the objects of a screen document ({"objects": [...]}) and creates their
    // components, as a screen load does; nothing has had a frame yet.
    void Build(const nlohmann::json& objects) {
        ObjectTreeBuilder builder(engine->GetScene(), registry);
        std::vector<GameObject*> roots =
            builder.BuildScreen(nlohmann::json{{"objects", objects}}, "test scene");
        engine->GetScene().CreateLoaded(roots);
    }

    GameObject* Find(const std::string& path) const { return engine->GetScene().Find(path); }
    template <class T>
    T* Get(const std::string& path) const {
        GameObject* object = Find(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    void Frame(float dt = kFrame) { engine->Tick(dt); }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            Frame(dt);
        }
    }
    template <class Key, class... Payload>
    void Send(const Key& id, const Payload&... payload) {
        KelEventSystem::Instance().SendEvent(id, payload...);
    }

    // Answers MapInformation with `map`, as the map initializer does when the screen loads.
    void AnswerMapInformation() {
        KelQuestionSystem::Instance().AddAnswerProducer(QuestionId::MapInformation,
                                                        [this] { return &map; });
    }

    ComponentRegistry registry;
    std::unique_ptr<Engine> engine;
    MapInformation map;
};

}  // namespace tarn::test
