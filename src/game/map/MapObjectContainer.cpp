#include "game/map/MapObjectContainer.h"

#include <algorithm>
#include <string>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"
#include "game/map/IMapObject.h"

namespace tarn {

IMapObject* MapObjectContainer::Find(std::int32_t id) const {
    auto found = _mapObjects.find(id);
    return found != _mapObjects.end() ? found->second : nullptr;
}

void MapObjectContainer::OnCreate() {
    _mapObjects.clear();
    _order.clear();
    _places.clear();
    _destroyListObjects.clear();
    KelEventSystem& events = KelEventSystem::Instance();
    events.AddEventConsumer(EventId::RegisterMapObject,
                            Event::Bind<&MapObjectContainer::RegisterMapObjectHandler>(this));
    events.AddEventConsumer(EventId::DestroyMapObject,
                            Event::Bind<&MapObjectContainer::DestroyMapObjectHandler>(this));
    KelQuestionSystem::Instance().AddAnswerProducer(
        QuestionId::SceneObjectMapContainer,
        QuestionAnswer::Bind<&MapObjectContainer::SceneObjectMapContainerAnswer>(this));
}

Value MapObjectContainer::SceneObjectMapContainerAnswer(const Value&) {
    return Value(this);
}

void MapObjectContainer::RegisterMapObjectHandler(const Value& arg) {
    if (!arg.Is<IMapObject*>()) {
        Log::Error("Unknown type: " + arg.ToString());
        return;
    }
    IMapObject* object = arg.As<IMapObject*>();
    std::int32_t id = object->GetId();
    if (!_mapObjects.emplace(id, object).second) {
        throw DuplicateMapObjectError("A map object with number " + std::to_string(id) +
                                      " is already registered");
    }
    Place place;
    place.frame = Time::FrameCount();
    for (GameObject* o = object->GetSceneObject(); o != nullptr; o = o->GetParent()) {
        place.scenePath.push_back(o->GetSiblingIndex());
    }
    std::reverse(place.scenePath.begin(), place.scenePath.end());
    // After every object that comes before it or ties with it: a tie keeps registration order.
    const auto at = std::upper_bound(_places.begin(), _places.end(), place);
    _order.insert(_order.begin() + (at - _places.begin()), object);
    _places.insert(at, std::move(place));
}

bool MapObjectContainer::Place::operator<(const Place& other) const {
    if (frame != other.frame) {
        return frame < other.frame;
    }
    if (scenePath.empty() || other.scenePath.empty()) {
        return !scenePath.empty() && other.scenePath.empty();
    }
    return scenePath < other.scenePath;
}

void MapObjectContainer::DestroyMapObjectHandler(const Value& arg) {
    if (!arg.Is<IMapObject*>()) {
        Log::Error("Unknown type: " + arg.ToString());
        return;
    }
    _destroyListObjects.push_back(arg.As<IMapObject*>());
}

void MapObjectContainer::OnEndOfFrame() {
    if (_destroyListObjects.empty()) {
        return;
    }
    for (IMapObject* object : _destroyListObjects) {
        auto found = _mapObjects.find(object->GetId());
        if (found == _mapObjects.end()) {
            continue;
        }
        IMapObject* registered = found->second;
        _mapObjects.erase(found);
        const auto at = std::find(_order.begin(), _order.end(), registered);
        _places.erase(_places.begin() + (at - _order.begin()));
        _order.erase(at);
    }
    _destroyListObjects.clear();
}

}  // namespace tarn
