/*
 * Maps the names used in json to members of the camera, sprite, UI and sound components, and
 * connects an engine to drawing, UI input and audio. Plain members are registered with Field;
 * values with several accepted forms, or that need a call to take effect, go through Custom
 * readers, which answer with an empty text on success and an error text otherwise. A Presentation
 * owns the frame drawer and the event system and lends their addresses to the engine from its
 * constructor to its destructor. The engine therefore has to outlive it.
 */
#include "engine/runtime/Presentation.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/services/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusFirst.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBindings.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tarn {

namespace {

// Accepts an array of exactly four numbers or an object with some of the four keys. The work is
// done on a copy that starts from the current values, so keys left out keep what they had:
// {"width": 0.5} on the rectangle (0, 0, 1, 1) gives (0, 0, 0.5, 1). An object with none of the
// keys succeeds and changes nothing.
std::string ReadRect(const nlohmann::json& j, Rect& out) {
    float v[4] = {out.x, out.y, out.width, out.height};
    static const char* const keys[] = {"x", "y", "width", "height"};
    if (j.is_array()) {
        if (j.size() != 4) {
            return "expected a rectangle [x, y, width, height]";
        }
        for (std::size_t i = 0; i < 4; ++i) {
            if (!j[i].is_number()) {
                return "expected a rectangle [x, y, width, height]";
            }
            v[i] = j[i].get<float>();
        }
    } else if (j.is_object()) {
        for (std::size_t i = 0; i < 4; ++i) {
            if (auto it = j.find(keys[i]); it != j.end()) {
                if (!it->is_number()) {
                    return std::string("\"") + keys[i] + "\" must be a number";
                }
                v[i] = it->get<float>();
            }
        }
    } else {
        return "expected a rectangle [x, y, width, height]";
    }
    // Assigned only once every number has been read, so an error on the third value does not leave
    // a half-changed rectangle.
    out = {v[0], v[1], v[2], v[3]};
    return {};
}

// One whole number sets all four sides, so 8 becomes (8, 8, 8, 8). An object sets only the sides
// it names: {"left": 8} leaves right, top and bottom as they were. Numbers must be integers in the
// json itself; 2.5 and even 8.0 are refused because the parser stores both as floating point.
std::string ReadPadding(const nlohmann::json& j, LayoutPadding& out) {
    if (j.is_number_integer()) {
        int p = j.get<int>();
        out = {p, p, p, p};
        return {};
    }
    if (!j.is_object()) {
        return "expected {\"left\", \"right\", \"top\", \"bottom\"} or one whole number";
    }
    // The two arrays run in parallel: slot i receives the value of key i, so a change to the order
    // of one has to be made in the other as well.
    int* slots[] = {&out.left, &out.right, &out.top, &out.bottom};
    const char* keys[] = {"left", "right", "top", "bottom"};
    for (int i = 0; i < 4; ++i) {
        if (auto it = j.find(keys[i]); it != j.end()) {
            if (!it->is_number_integer()) {
                return std::string("\"") + keys[i] + "\" must be a whole number";
            }
            *slots[i] = it->get<int>();
        }
    }
    return {};
}

}  // namespace

// Each string here is the spelling json uses, and each member pointer is where the value lands.
// Renaming a C++ member only needs its pointer changed, but changing a string stops existing files
// from matching. Enumerations come first, then rendering components, then the UI with its shared
// bases, and audio last.
void RegisterPresentationComponents(ComponentRegistry& registry) {
    // Enumeration names are compared exactly, letter case included, when the registry turns a text
    // into a value. A new enumerator cannot be written by name until it is added to its list here.
    registry.RegisterEnum<CanvasScaleMode>(
        "CanvasScaleMode", {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                            {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
    registry.RegisterEnum<ImageType>(
        "ImageType", {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}});
    registry.RegisterEnum<TextAlign>("TextAlign", {{"UpperLeft", TextAlign::UpperLeft},
                                                   {"UpperCenter", TextAlign::UpperCenter},
                                                   {"UpperRight", TextAlign::UpperRight},
                                                   {"MiddleLeft", TextAlign::MiddleLeft},
                                                   {"MiddleCenter", TextAlign::MiddleCenter},
                                                   {"MiddleRight", TextAlign::MiddleRight},
                                                   {"LowerLeft", TextAlign::LowerLeft},
                                                   {"LowerCenter", TextAlign::LowerCenter},
                                                   {"LowerRight", TextAlign::LowerRight}});
    registry.RegisterEnum<ScrollMovement>("ScrollMovement",
                                          {{"Unrestricted", ScrollMovement::Unrestricted},
                                           {"Elastic", ScrollMovement::Elastic},
                                           {"Clamped", ScrollMovement::Clamped}});
    registry.RegisterEnum<InputContentType>("InputContentType",
                                            {{"Standard", InputContentType::Standard},
                                             {"IntegerNumber", InputContentType::IntegerNumber},
                                             {"DecimalNumber", InputContentType::DecimalNumber}});

    registry.Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Custom("rect", [](Camera& c, const nlohmann::json& j,
                           FieldContext&) { return ReadRect(j, c.rect); })
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearViewport", &Camera::clearViewport)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("isMain", &Camera::isMain);
    // The sprite has two functions: one reads json straight into a component and reports errors,
    // the other turns json into a setter that can be run later on a component. Both end in
    // SetSprite rather than writing a member, and a new way of setting the sprite should do the
    // same.
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Custom(
            "sprite",
            [](SpriteRenderer& s, const nlohmann::json& j, FieldContext&) {
                std::string path;
                std::string error = detail::ReadText(j, path);
                // On a wrong type the component keeps the sprite it had, and the error text goes
                // back to the caller.
                if (error.empty()) {
                    s.SetSprite(std::move(path));
                }
                return error;
            },
            [](const nlohmann::json& j) -> std::function<void(SpriteRenderer&)> {
                // An empty function stands for a value that has no setter. It carries no
                // explanation; the error text for the same value comes from the reader above.
                if (!j.is_string()) {
                    return {};
                }
                // The path is captured by value, so the setter stays usable after the json is gone
                // and can be run on several renderers without parsing again.
                return [path = j.get<std::string>()](SpriteRenderer& s) { s.SetSprite(path); };
            })
        .Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("layer", &SpriteRenderer::layer)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    registry.Register<Animator>("Animator")
        .Custom(
            "controller",
            [](Animator& a, const nlohmann::json& j, FieldContext&) {
                // A controller is either a path or an animation written in place. Only the outer
                // kind is checked here; the json is stored unopened, so a mistake inside the
                // object is not reported at this point.
                if (!j.is_string() && !j.is_object()) {
                    return std::string("expected a resource path or an animation object");
                }
                a.controller = j;
                return std::string();
            },
            [](const nlohmann::json& j) -> std::function<void(Animator&)> {
                if (!j.is_string() && !j.is_object()) {
                    return {};
                }
                // Captures a copy of the whole json value, since j is only a reference and may no
                // longer exist when the setter runs. Each call copies it again into its animator,
                // so the setter can serve more than one.
                return [j](Animator& a) { a.controller = j; };
            });
    // Registered without fields: files can name the type, but this registration offers them
    // nothing to set on it. RectMask below is the same.
    registry.Register<MeshFilter>("MeshFilter");

    registry.Register<Canvas>("Canvas")
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("sortingOrder", &Canvas::sortingOrder);
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    registry.Register<RectMask>("RectMask");

    // Graphic and Selectable hold the fields shared by several widgets. Image and Text inherit the
    // first set, Button, PressReleaseButton and InputField the second, so a field added to a base
    // here is offered by all of its heirs.
    registry.RegisterBase<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
    registry.RegisterBase<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("pressedSprite", &Selectable::pressedSprite);

    // The json name and the member differ for one field: "imageType" writes Image::type.
    registry.Register<Image>("Image")
        .Inherits<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect);
    registry.Register<Text>("Text")
        .Inherits<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap);

    // UiBindings::Read is given the json and a function that attaches a finished call to this
    // button. That function holds the button by reference, so the button must still exist whenever
    // it is run. Calls are added to onClick and do not replace listeners already there.
    registry.Register<Button>("Button").Inherits<Selectable>().Custom(
        "onClick", [](Button& b, const nlohmann::json& j, FieldContext& ctx) {
            return UiBindings::Read(j, ctx, [&b](std::function<void()> call) {
                b.onClick.AddListener(std::move(call));
            });
        });
    // Field names are matched with their letter case, so this one is written "Priority" with a
    // capital, unlike its neighbours.
    registry.Register<FocusFirst>("FocusFirst").Field("Priority", &FocusFirst::Priority);
    // Press and release events pass pointer data to their listeners, while a bound call takes no
    // arguments. The small lambdas bridge the two by dropping the data, and each keeps its own
    // copy of the call because the parameter ends with the function that received it.
    registry.Register<PressReleaseButton>("PressReleaseButton")
        .Inherits<Selectable>()
        .Custom("onPress",
                [](PressReleaseButton& b, const nlohmann::json& j, FieldContext& ctx) {
                    return UiBindings::Read(j, ctx, [&b](std::function<void()> call) {
                        b.onPress.AddListener([call](const PointerEventData&) { call(); });
                    });
                })
        .Custom("onRelease", [](PressReleaseButton& b, const nlohmann::json& j, FieldContext& ctx) {
            return UiBindings::Read(j, ctx, [&b](std::function<void()> call) {
                b.onRelease.AddListener([call](const PointerEventData&) { call(); });
            });
        });
    registry.Register<InputField>("InputField")
        .Inherits<Selectable>()
        .Field("text", &InputField::text)
        .Field("textComponent", &InputField::textComponent)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType);

    registry.Register<ScrollArea>("ScrollArea")
        .Field("content", &ScrollArea::content)
        .Field("viewport", &ScrollArea::viewport)
        .Field("horizontal", &ScrollArea::horizontal)
        .Field("vertical", &ScrollArea::vertical)
        .Field("movementType", &ScrollArea::movementType)
        .Field("elasticity", &ScrollArea::elasticity)
        .Field("inertia", &ScrollArea::inertia)
        .Field("decelerationRate", &ScrollArea::decelerationRate)
        .Field("scrollSensitivity", &ScrollArea::scrollSensitivity);
    // Padding needs its own reader because it may be one number or an object of sides; the other
    // layout values are single members.
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Custom("padding", [](VerticalLayoutGroup& g, const nlohmann::json& j,
                              FieldContext&) { return ReadPadding(j, g.padding); })
        .Field("spacing", &VerticalLayoutGroup::spacing)
        .Field("childAlignment", &VerticalLayoutGroup::childAlignment)
        .Field("childControlWidth", &VerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &VerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &VerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &VerticalLayoutGroup::childForceExpandHeight);
    registry.Register<LayoutElement>("LayoutElement")
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);

    // The json name "clip" writes the member clipPath.
    registry.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clipPath)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("music", &AudioSource::music);
}

// The drawer and the event system are built on the engine's scene before their addresses are
// handed over in the body. The engine then points into this object, which is why it cannot be
// copied.
Presentation::Presentation(Engine& engine)
    : _engine(engine), _drawer(engine.GetScene()), _events(engine.GetScene()) {
    _engine.SetFrameDrawer(&_drawer);
    _engine.AddInputHandler(&_events);
    // Clears the event system's state on a screen build, whatever the screen's name, which the
    // hook ignores. The returned id is the handle for removing the hook later.
    _screenHook = _engine.AddScreenBuildHook([this](const std::string&) { _events.Reset(); });
    _frameHook = _engine.AddEndOfFrameHook([this] {
        // The listener is looked up anew every frame, so no pointer to it is kept across a screen
        // change. Audio advances by the unscaled frame time, not the scaled one.
        UpdateAudio(AudioListener::Of(_engine.GetScene()), _engine.GetTime().UnscaledDeltaTime());
    });
}

// Undoes the four connections of the constructor. This has to happen in the body, before the
// members are destroyed: the engine still points to _drawer and _events, and both hooks capture
// this object.
Presentation::~Presentation() {
    _engine.SetFrameDrawer(nullptr);
    _engine.RemoveInputHandler(&_events);
    _engine.RemoveScreenBuildHook(_screenHook);
    _engine.RemoveEndOfFrameHook(_frameHook);
}

}  // namespace tarn
