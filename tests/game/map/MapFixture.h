#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/jobs/JobExecutor.h"
#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "core/utils/StaticFieldUtils.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "game/audio/SoundId.h"
#include "game/map/CoinCounter.h"
#include "game/map/IMapObject.h"
#include "game/map/MapObjectContainer.h"
#include "game/map/RegisterMapComponents.h"

namespace tarn::test {

// Every event sent on the bus, as "Name" or "Name Payload" (sounds by their table name,
// enumerations by value name; map objects by their scene object's name).
class EventJournal {
  public:
    void Listen() {
        const auto& ids = EventId::Ids();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            std::string name(EventId::Names[i]);
            KelEventSystem::Instance().AddEventConsumer(
                AnyEvent(ids[i]),
                Event::FromCallable([this, name](const Value& v) { Record(name, v); }));
        }
    }

    // The entries of the named events only, in send order.
    std::vector<std::string> Only(std::initializer_list<const char*> names) const {
        std::vector<std::string> out;
        for (const std::string& e : entries) {
            std::string head = e.substr(0, e.find(' '));
            if (std::find(names.begin(), names.end(), head) != names.end()) {
                out.push_back(e);
            }
        }
        return out;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
    }
    void Clear() { entries.clear(); }

    std::vector<std::string> entries;

  private:
    void Record(const std::string& name, const Value& v) {
        std::string text;
        if (v.Is<Guid>()) {
            text = std::string(StaticFieldUtils::NameOf<SoundId>(v.As<Guid>()));
        } else if (IMapObject* o = v.TryAs<IMapObject*>()) {
            text = o->GetSceneObject()->GetName();
        } else if (!v.IsNone()) {
            text = v.ToString();
        }
        entries.push_back(text.empty() ? name : name + " " + text);
    }
};

// The query of a player of `size` centred at `center` stepping `step` in `direction`:
// its rectangle, and the probe strip L/4 to 3L/4 beyond its leading edge over the middle
// half of its width.
inline CanPlayerMoveQuestion StepQuestion(Vector2 center, Vector2 size, Direction direction,
                                          float step) {
    CanPlayerMoveQuestion q;
    q.direction = direction;
    q.playerRect = Rect::FromCenter(center, size);
    const Rect& p = q.playerRect;
    switch (direction) {
        case Direction::Top:
            q.moveRect = Rect::FromCenter({center.x, p.YMax() + step / 2}, {size.x / 2, step / 2});
            break;
        case Direction::Bottom:
            q.moveRect = Rect::FromCenter({center.x, p.YMin() - step / 2}, {size.x / 2, step / 2});
            break;
        case Direction::Left:
            q.moveRect = Rect::FromCenter({p.XMin() - step / 2, center.y}, {step / 2, size.y / 2});
            break;
        case Direction::Right:
            q.moveRect = Rect::FromCenter({p.XMax() + step / 2, center.y}, {step / 2, size.y / 2});
            break;
        case Direction::None:
            break;
    }
    return q;
}

// A small play scene built in code: an engine with the map components registered, a map
// root holding the container and the coin counter, and a journal of every event. Objects
// are placed with one box collider each; Start() gives them their first frame.
class MapFixture : public ::testing::Test {
  protected:
    MapFixture() {
        KelEventSystem::Instance().ClearAll();
        KelQuestionSystem::Instance().Clear();
        JobExecutor::Instance().Clear();
        Resources::SetAssetRootOverride(TARN_SOURCE_DIR "/tests/fixtures/map");
        RegisterEngineComponents(registry);
        RegisterMapComponents(registry);
        engine = std::make_unique<Engine>(registry);
        journal.Listen();
        root = Scene().CreateObject("Map");
        container = root->AddComponent<MapObjectContainer>();
        counter = root->AddComponent<CoinCounter>();
    }
    ~MapFixture() override {
        engine->Shutdown();
        engine.reset();
        JobExecutor::Instance().Clear();
        KelEventSystem::Instance().ClearAll();
        KelQuestionSystem::Instance().Clear();
        Resources::SetAssetRootOverride({});
    }

    tarn::Scene& Scene() { return engine->GetScene(); }

    // A scene object at `position` with one box, carrying a T.
    template <class T>
    T* Place(const std::string& name, Vector2 position, Vector2 boxSize = {1, 1},
             Vector2 boxOffset = {0, 0}) {
        GameObject* o = Scene().CreateObject(name, root);
        o->GetTransform().SetLocalPosition({position.x, position.y, 0});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = boxSize;
        box->offset = boxOffset;
        return o->template AddComponent<T>();
    }

    // First frames of everything placed so far.
    void Start() { Scene().RunFirstFrames(); }
    // One whole engine frame: first frames, every-frame work, end of frame.
    void Frame(float dt = 0.05f) { engine->Tick(dt); }

    // The movement query as the answer builder puts it: the registered objects the step comes
    // near, in registration order, stopping at the first refusal.
    bool Ask(const CanPlayerMoveQuestion& q) {
        const Rect& p = q.playerRect;
        const Rect& m = q.moveRect;
        std::vector<IMapObject*> voters;
        container->VotersNear(
            Rect::FromMinMax({std::min(p.XMin(), m.XMin()), std::min(p.YMin(), m.YMin())},
                             {std::max(p.XMax(), m.XMax()), std::max(p.YMax(), m.YMax())}),
            voters);
        for (IMapObject* object : voters) {
            if (!object->CanPlayerMove(q)) {
                return false;
            }
        }
        return true;
    }
    bool Ask(Rect playerRect, Rect moveRect, Direction direction = Direction::Right) {
        CanPlayerMoveQuestion q;
        q.playerRect = playerRect;
        q.moveRect = moveRect;
        q.direction = direction;
        return Ask(q);
    }

    ComponentRegistry registry;
    std::unique_ptr<Engine> engine;
    EventJournal journal;
    GameObject* root = nullptr;
    MapObjectContainer* container = nullptr;
    CoinCounter* counter = nullptr;
};

}  // namespace tarn::test
