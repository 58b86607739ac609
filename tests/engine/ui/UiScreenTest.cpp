/*
 * Runs the UI end to end: a screen file is loaded, drawn into a recorded frame and clicked through
 * to a bound component method, and a text field built by hand is typed into. The fixture registers
 * TestMenu and binds its Play method before any load, because the screen file refers to both by
 * name. Expected positions are screen pixels with y growing upwards.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/support/PresentationFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBindings.h"

namespace tarn {
namespace {

using test::PresentationFixture;

// A menu whose operation the screen binds to its button.
class TestMenu : public Component {
  public:
    // Counts its calls, so a test can tell one click from none or two.
    void Play() { ++plays; }
    int plays = 0;
};

class UiScreen : public PresentationFixture {
  protected:
    UiScreen() {
        registry.Register<TestMenu>("TestMenu");
        // Bindings are set through static calls, so they are not tied to one fixture; setting this
        // one here gives each test a working Play, whatever ran before.
        UiBindings::Method<TestMenu>("TestMenu", "Play", &TestMenu::Play);
    }
};

TEST_F(UiScreen, AScreenFileBuildsWidgetsThatDrawScaledAndClickThroughBindings) {
    LogCapture log;
    ASSERT_TRUE(engine.LoadScreenNow("TestUiScreen"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Lines()[0].text;
    Frame();

    // 640 x 400 matched by width on 1280 x 800: two pixels per layout unit.
    const RecordedFrame& frame = backend.renderer.LastFrame();
    std::vector<SpriteDraw> panel;
    for (const SpriteDraw& s : frame.Sprites()) {
        if (s.texture == "Sprites/Test/panel") {
            panel.push_back(s);
        }
    }
    // The pieces run from the bottom-left corner (0) through the middle (4) to the top-right (8).
    // The button is 200 x 80 pixels with 16-pixel corners, which leaves 200 - 32 = 168 by 80 - 32
    // = 48 for the middle.
    ASSERT_EQ(panel.size(), 9u) << "a sliced picture is drawn in nine pieces";
    EXPECT_EQ(panel[0].dest, Rect(20, 700, 16, 16)) << "bottom-left corner keeps its 8 units";
    EXPECT_EQ(panel[0].source, Rect(0, 16, 8, 8));
    EXPECT_EQ(panel[4].dest, Rect(36, 716, 168, 48)) << "the middle stretches";
    EXPECT_EQ(panel[8].dest, Rect(204, 764, 16, 16));

    const TextDraw* label = frame.FindText("Play");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->size, 40.0f);
    EXPECT_EQ(label->box, Rect(20, 700, 200, 80));
    EXPECT_EQ(label->align, TextAlign::MiddleCenter);
    EXPECT_EQ(label->color, Color(1, 0.8f, 0, 1));
    EXPECT_EQ(frame.FindSprite("Sprites/Test/crate") != nullptr, true)
        << "the first row of the list is drawn";

    // The list's rows lie under its mask, laid out from the top of the content.
    const DrawCommand* row = nullptr;
    // Goes through the raw commands because the clip rectangle belongs to the command, not to the
    // sprite.
    for (const DrawCommand& c : frame.commands) {
        if (c.kind == DrawCommand::Kind::Sprite && c.sprite.texture == "Sprites/Test/flag") {
            row = &c;
        }
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->clip, Rect(440, 300, 400, 200));
    // Down from the mask's top at 500: 8 pixels of padding, the first row of 60, a gap of 4 and
    // this second row of 60, so its bottom is at 368.
    EXPECT_EQ(row->sprite.dest, Rect(440, 500 - 8 - 60 - 4 - 60, 400, 60));

    TestMenu* menu = engine.GetScene().Find("Menu")->GetComponent<TestMenu>();
    backend.input.PushPointerDown(1, {60, 740});
    backend.input.PushPointerUp(1, {60, 740});
    Frame();
    EXPECT_EQ(menu->plays, 1);
    // Pressed, the button darkens its picture.
    backend.input.PushPointerDown(1, {60, 740});
    Frame();
    // The frame is fetched again, since the checks above looked at one drawn before this press.
    EXPECT_EQ(backend.renderer.LastFrame().FindSprite("Sprites/Test/panel")->color,
              Color(0.78f, 0.78f, 0.78f, 1));
}

TEST_F(UiScreen, BindingsToMissingOperationsAreReportedAndTheRestLoads) {
    // The fixture has just bound Play; a null operation under the same names takes its place.
    UiBindings::Add("TestMenu", "Play", nullptr);  // leave no bindable Play
    LogCapture log;
    ASSERT_TRUE(engine.LoadScreenNow("TestUiScreen"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TestMenu has no bindable operation 'Play'"));
    EXPECT_NE(engine.GetScene().Find("Canvas/Play")->GetComponent<Button>(), nullptr);
    // Put back, so that the null entry does not outlive this test.
    UiBindings::Method<TestMenu>("TestMenu", "Play", &TestMenu::Play);
}

TEST_F(UiScreen, ATextFieldTakesTypedTextWhileItHasTheKeyboard) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = MakeWidget(canvas, "Name", {0, 0}, {300, 40});
    GameObject* shown = Make("Text", box);
    shown->AddComponent<RectTransform>()->sizeDelta = {300, 40};
    Text* text = shown->AddComponent<Text>();
    auto* field = box->AddComponent<InputField>();
    field->characterLimit = 6;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    backend.platform.TypeText("ignored");
    Frame();
    EXPECT_EQ(field->text, "") << "typing without the keyboard does nothing";

    backend.input.PushPointerDown(1, {640, 400});
    backend.input.PushPointerUp(1, {640, 400});
    Frame();
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(backend.platform.TextInputActive());
    backend.platform.TypeText("Mapé");
    Frame();
    // Left steps over the whole é, so Backspace removes the p and leaves "Maé" with the caret
    // before the é. Three characters are free under the limit of six: x, y and z go in and the !
    // is dropped. The result is six characters but seven bytes in UTF-8, so the limit counts
    // characters.
    backend.input.Push(InputEvent::KeyDown(KeyCode::Left));
    backend.input.Push(InputEvent::KeyDown(KeyCode::Backspace));
    backend.platform.TypeText("xyz!");
    Frame();
    EXPECT_EQ(field->text, "Maxyzé") << "typed at the caret, cut at six characters";
    // The test never hands this Text to the field, which has to find it in its child object.
    EXPECT_EQ(text->text, field->text);
    EXPECT_FALSE(backend.renderer.LastFrame().Rects().empty()) << "the caret is drawn";

    backend.input.PushPointerDown(1, {10, 10});  // elsewhere
    Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(backend.platform.TextInputActive());
    // Pressing elsewhere ends the edit without any lift, and reports the final text exactly once.
    EXPECT_EQ(ended, (std::vector<std::string>{"Maxyzé"}));
}

}  // namespace
}  // namespace tarn
