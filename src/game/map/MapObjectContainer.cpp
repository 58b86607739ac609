#include "game/map/MapObjectContainer.h"

#include <algorithm>
#include <string>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Log.h"
#include "game/map/IMapObject.h"

namespace tarn {

IMapObject* MapObjectContainer::Find(std::int32_t id) const {
    auto found = _mapObjects.find(id);
    return found != _mapObjects.end() ? found->second : nullptr;
}

bool MapObjectContainer::IsRemovalPending(const IMapObject* object) const {
    return std::find(_destroyListObjects.begin(), _destroyListObjects.end(), object) !=
           _destroyListObjects.end();
}

void MapObjectContainer::OnCreate() {
    _mapObjects.clear();
    _order.clear();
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
    _order.push_back(object);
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
        _order.erase(std::find(_order.begin(), _order.end(), registered));
    }
    _destroyListObjects.clear();
}

}  // namespace tarn
