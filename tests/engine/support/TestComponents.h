#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarn::test {

// What the probes saw, in call order.
struct JournalEntry {
    std::string object;
    std::string callback;
    std::int64_t frame;
};

class Journal {
  public:
    static std::vector<JournalEntry>& Entries();
    static void Clear() { Entries().clear(); }
    static void Add(const std::string& object, const std::string& callback,
                    std::int64_t frame = -1);
    // Under the component's object's name, at the frame of its engine's clock.
    static void Add(const Component& component, const std::string& callback);
    // Position of the first entry with this object and callback; -1 when none.
    static int IndexOf(const std::string& object, const std::string& callback);
    static int Count(const std::string& object, const std::string& callback);
    // The objects, in order, that received this callback (during `frame` if given).
    static std::vector<std::string> ObjectsWith(const std::string& callback,
                                                std::int64_t frame = -1);
};

// Writes every callback it gets to the journal, under its object's name.
class LifecycleProbe : public Component {
  public:
    GameObject* Partner = nullptr;  // a reference, checked at creation
    bool partnerSeenAtCreate = false;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnEndOfFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
};

enum class Flavour { Plain = 0, Salty = 1, Sweet = 5 };

// A field of every kind the files know.
class FieldProbe : public Component {
  public:
    bool Flag = false;
    int Count = 0;
    float Speed = 0;
    std::string Label;
    std::string SpritePath;
    Vector2 Offset;
    Vector3 Target;
    Color Tint;
    Flavour Taste = Flavour::Plain;
    GameObject* Other = nullptr;
    LifecycleProbe* Probe = nullptr;
    std::vector<int> Numbers;
    std::vector<GameObject*> Others;
};

// Instantiates `Template` under its own object on the first frame whose count reaches
// `AtFrame`, from the callback named by `During` ("OnFrame" or "OnFirstFrame").
class Spawner : public Component {
  public:
    std::string Template;
    int AtFrame = 2;
    std::string During = "OnFrame";
    GameObject* spawned = nullptr;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Spawn(const char* during);
};

// Throws from the callback named by `In`.
class Thrower : public Component {
  public:
    std::string In = "OnFrame";
    int frames = 0;

  protected:
    void OnCreate() override { Maybe("OnCreate"); }
    void OnFirstFrame() override { Maybe("OnFirstFrame"); }
    void OnFrame() override;
    void OnDestroy() override { Maybe("OnDestroy"); }

  private:
    void Maybe(const char* callback) {
        if (In == callback) {
            throw std::runtime_error("the crate is jammed");
        }
    }
};

// Destroys `Victim` on frame `AtFrame` (during OnFrame), or quits the application.
class Destroyer : public Component {
  public:
    GameObject* Victim = nullptr;
    int AtFrame = 2;
    bool Quit = false;

  protected:
    void OnFrame() override;
};

// An abstract base with a field of its own, and a kind that takes it over.
class Marker : public Component {
  public:
    std::string templatePath;
    virtual int Kind() const = 0;
};

class FlagMarker : public Marker {
  public:
    int Height = 1;
    int Kind() const override { return 2; }
};

void RegisterTestComponents(ComponentRegistry& registry);

}  // namespace tarn::test
