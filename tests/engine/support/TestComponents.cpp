/*
 * Keeps a journal of callbacks in call order and supplies components that log to it, spawn, throw,
 * destroy or quit from within a callback. Probes log through the Add overload that takes a
 * component, which looks up name and frame and passes them to the other one. The list is shared by
 * the whole process, so entries from one test reach the next unless Clear runs between them.
 */
#include "engine/support/TestComponents.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"

namespace tarn::test {

std::vector<JournalEntry>& Journal::Entries() {
    static std::vector<JournalEntry> entries;
    return entries;
}

void Journal::Add(const std::string& object, const std::string& callback, std::int64_t frame) {
    Entries().push_back({object, callback, frame});
}

// The component must already belong to an object, whose name is read through the pointer
// unchecked.
void Journal::Add(const Component& component, const std::string& callback) {
    Add(component.GetGameObject()->GetName(), callback, component.GetTime().FrameCount());
}

int Journal::IndexOf(const std::string& object, const std::string& callback) {
    const auto& e = Entries();
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i].object == object && e[i].callback == callback) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Journal::Count(const std::string& object, const std::string& callback) {
    int n = 0;
    for (const auto& e : Entries()) {
        n += e.object == object && e.callback == callback;
    }
    return n;
}

std::vector<std::string> Journal::ObjectsWith(const std::string& callback, std::int64_t frame) {
    std::vector<std::string> out;
    for (const auto& e : Entries()) {
        // A negative frame matches all entries. Those added without a frame carry -1 themselves,
        // so asking for -1 doesn't single them out.
        if (e.callback == callback && (frame < 0 || e.frame == frame)) {
            out.push_back(e.object);
        }
    }
    return out;
}

void LifecycleProbe::OnCreate() {
    // Taken once, here, so a Partner assigned after creation leaves the flag false.
    partnerSeenAtCreate = Partner != nullptr;
    Journal::Add(*this, "OnCreate");
}
void LifecycleProbe::OnEnable() {
    Journal::Add(*this, "OnEnable");
}
void LifecycleProbe::OnFirstFrame() {
    Journal::Add(*this, "OnFirstFrame");
}
void LifecycleProbe::OnFrame() {
    Journal::Add(*this, "OnFrame");
}
void LifecycleProbe::OnEndOfFrame() {
    Journal::Add(*this, "OnEndOfFrame");
}
void LifecycleProbe::OnDisable() {
    Journal::Add(*this, "OnDisable");
}
void LifecycleProbe::OnDestroy() {
    Journal::Add(*this, "OnDestroy");
}

void Spawner::OnFirstFrame() {
    if (During == "OnFirstFrame" && GetTime().FrameCount() >= AtFrame) {
        Spawn("OnFirstFrame");
    }
}

void Spawner::OnFrame() {
    // With >=, a spawner that gets its first OnFrame at count 7 still acts for an AtFrame of 2;
    // the null check then stops it from spawning again each frame.
    if (During == "OnFrame" && GetTime().FrameCount() >= AtFrame && spawned == nullptr) {
        Spawn("OnFrame");
    }
}

void Spawner::Spawn(const char* during) {
    // The two entries bracket Instantiate, so anything the new objects log during that call lands
    // between them.
    Journal::Add(*this, std::string("spawn in ") + during);
    spawned = GetScene()->GetEngine()->Instantiate(Template, {0, 0, 0}, {0, 0, 0}, GetGameObject());
    Journal::Add(*this, "spawned");
}

void Thrower::OnFrame() {
    // Counted before Maybe, which may throw, so the throwing call is included.
    ++frames;
    Maybe("OnFrame");
}

void Destroyer::OnFrame() {
    // An exact match, unlike Spawner's: if no OnFrame comes at that count, nothing happens later.
    // With Quit set, Victim is ignored.
    if (GetTime().FrameCount() != AtFrame) {
        return;
    }
    if (Quit) {
        GetScene()->GetEngine()->Quit();
    } else {
        GameObject::Destroy(Victim);
    }
}

void RegisterTestComponents(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    // Names map to values, not positions: "Sweet" is 5 although it comes third.
    registry.RegisterEnum<Flavour>(
        "Flavour",
        {{"Plain", Flavour::Plain}, {"Salty", Flavour::Salty}, {"Sweet", Flavour::Sweet}});
    registry.Register<LifecycleProbe>("LifecycleProbe").Field("Partner", &LifecycleProbe::Partner);
    registry.Register<FieldProbe>("FieldProbe")
        .Field("Flag", &FieldProbe::Flag)
        .Field("Count", &FieldProbe::Count)
        .Field("Speed", &FieldProbe::Speed)
        .Field("Label", &FieldProbe::Label)
        .Field("SpritePath", &FieldProbe::SpritePath)
        .Field("Offset", &FieldProbe::Offset)
        .Field("Target", &FieldProbe::Target)
        .Field("Tint", &FieldProbe::Tint)
        .Field("Taste", &FieldProbe::Taste)
        .Field("Other", &FieldProbe::Other)
        .Field("Probe", &FieldProbe::Probe)
        .Field("Numbers", &FieldProbe::Numbers)
        .Field("Others", &FieldProbe::Others);
    registry.Register<Spawner>("Spawner")
        .Field("Template", &Spawner::Template)
        .Field("AtFrame", &Spawner::AtFrame)
        .Field("During", &Spawner::During);
    // Marker has a pure virtual Kind and can't be instantiated, hence RegisterBase; FlagMarker
    // takes over its templatePath through Inherits.
    registry.RegisterBase<Marker>("Marker").Field("templatePath", &Marker::templatePath);
    registry.Register<FlagMarker>("FlagMarker")
        .Inherits<Marker>()
        .Field("Height", &FlagMarker::Height);
    registry.Register<Thrower>("Thrower").Field("In", &Thrower::In);
    registry.Register<Destroyer>("Destroyer")
        .Field("Victim", &Destroyer::Victim)
        .Field("AtFrame", &Destroyer::AtFrame)
        .Field("Quit", &Destroyer::Quit);
}

}  // namespace tarn::test
