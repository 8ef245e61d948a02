/*
 * Checks who receives a press, drag, release or click, and in what order. Tests feed pointer
 * samples, keys or text through the input and let frames pass; the effects come back as a click
 * count, a list of recorded events or the state of a control. The candidates are canvas objects,
 * colliders seen by the camera and immediate-mode GUI controls, and several tests stack them at
 * one point to see which takes the pointer. The usual point is OnButton, in the middle of a 100 x
 * 100 button at the bottom left.
 */
#include <gmock/gmock.h>

#include "UiTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectClip.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Names = std::vector<std::string>;

// Writes entries such as "A down" into a list that belongs to the fixture. All recorders share
// that list, so the order of events between different objects can be checked too.
class Recorder : public Component {
public:
    explicit Recorder(Names& events) : m_events(events) {}

private:
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerDrag(const PointerEvent&) override { Note("drag"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void Note(const std::string& event) { m_events.push_back(Object().Name() + ' ' + event); }

    Names& m_events;
};

// Accepts the pointer only to the right of x = 100. A point at exactly 100 is refused.
class Hole : public Component, public IRaycastFilter {
    bool IsRaycastLocationValid(Vec2 point) const override { return point.x > 100; }
};

class GuiPanel : public Component {
public:
    int clicks = 0;
    std::string text = "2";

private:
    // GUI rectangles measure y from the top, UI boxes from the bottom. On a screen 960 high, the
    // button at 860 to 960 therefore lies exactly over a UI button at 0 to 100, and the text field
    // covers UI heights 920 to 960.
    void OnGui() override {
        Gui::Label({0, 0, 540, 960}, "A label takes nothing");
        if (Gui::Button({0, 860, 100, 100}, "Go")) ++clicks;
        // The field returns the edited text and keeps none of it for the caller, so the result has
        // to be stored for the next frame.
        text = Gui::TextField({200, 0, 100, 40}, text);
    }
};

class PointerTest : public UiTest {
protected:
    static constexpr Vec2 OnButton{50, 50};

    Button& AddButton(SceneObject& parent) {
        auto& button = AddBox(parent, "Button", {0, 0, 100, 100}).Add<Button>();
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    /// A cube 50 ahead of the camera. Returns where it is on the screen.
    Vec2 AddTile(std::string name, float x) {
        // Only the first tile creates the camera; later ones share it, so all returned screen
        // points belong to one view.
        if (!Camera::Main()) SceneObject::Create("Camera").Add<Camera>();
        SceneObject& tile = SceneObject::Create(std::move(name));
        tile.SetPosition({x, 0, 50});
        tile.Add<BoxCollider>().size = Vec3{4};
        tile.Add<Recorder>(events);
        return Camera::Main()->WorldToScreen(tile.Position());
    }

    // Keeps the order of the hits, frontmost first.
    static Names HitsAt(Vec2 point) {
        Names names;
        for (const ObjectRef& hit : Pointer::UiAt(point)) names.push_back(hit->Name());
        return names;
    }

    // Empties the list as it returns it, so each expectation sees only what happened since the
    // last one.
    Names TakeEvents() { return std::exchange(events, {}); }

    Names events;
    int clicks = 0;
};

TEST_F(PointerTest, LaterObjectsAndHigherCanvasesAreHitFirst) {
    SceneObject& lifted = AddPage("Lifted");
    AddBox(lifted, "A", {0, 0, 100, 100});
    SceneObject& parent = AddBox(AddPage("Plain"), "B", {0, 0, 100, 100});
    AddBox(parent, "C", {0, 0, 100, 100});
    AddBox(screen, "D", {0, 0, 100, 100});
    AddBox(screen, "Decoration", {0, 0, 100, 100}).Get<Image>()->raycastTarget = false;

    // A sorting order alone changes nothing: until overrideSorting is set, the nested canvas stays
    // in hierarchy order, where later objects and children come in front. Switching off the outer
    // canvas then removes even the lifted page.
    lifted.Get<Canvas>()->sortingOrder = 5;
    EXPECT_THAT(HitsAt(OnButton), ElementsAre("D", "C", "B", "A"));
    lifted.Get<Canvas>()->overrideSorting = true;
    EXPECT_THAT(HitsAt(OnButton), ElementsAre("A", "D", "C", "B"));
    screen.Get<Canvas>()->SetEnabled(false);
    EXPECT_THAT(HitsAt(OnButton), IsEmpty());
}

TEST_F(PointerTest, WhatKeepsAButtonFromBeingClicked) {
    using Change = std::function<void(SceneObject & page, Button & button)>;
    // The lambdas take auto parameters, which makes page.Get and page.Add dependent names; hence
    // the template keyword.
    const std::vector<std::pair<std::string, Change>> cases{
        {"hidden page", [](auto& page, auto&) { page.template Get<Canvas>()->SetEnabled(false); }},
        {"raycaster off", [](auto& page, auto&) { page.template Get<Raycaster>()->SetEnabled(false); }},
        {"group lets through", [](auto& page, auto&) { page.template Add<CanvasGroup>().blocksRaycasts = false; }},
        {"group muted", [](auto& page, auto&) { page.template Add<CanvasGroup>().interactable = false; }},
        {"filter above", [](auto& page, auto&) { page.template Add<Hole>(); }},
        {"clipped",
         [](auto& page, auto& button) {
             // The window begins at x = 60, so the tap at x = 50 falls outside it.
             button.Object().SetParent(AddBox(page, "Clip", {60, 0, 100, 100}).template Add<RectClip>().Object());
         }},
        {"covered",
         [](auto& page, auto&) {
             AddBox(page, "Blocker", {0, 0, 540, 960});
         }},
        {"scaled to nothing", [](auto&, auto& button) { button.Object().SetLocalScale({}); }},
        {"disabled", [](auto&, auto& button) { button.SetEnabled(false); }},
        {"not interactable", [](auto&, auto& button) { button.interactable = false; }},
    };
    for (const auto& [name, change] : cases) {
        clicks = 0;
        SceneObject& page = AddPage("Page");
        Button& button = AddButton(page);
        // This first tap must click, which proves that the button worked before the change. The
        // second must add nothing, so the count stays at 1.
        Tap(OnButton);
        change(page, button);
        Tap(OnButton);
        EXPECT_EQ(clicks, 1) << name;
        // Destroyed at once, so that this page cannot cover the button of the next case.
        page.DestroyNow();
    }
}

TEST_F(PointerTest, ABlockerWithAHoleLetsThroughOnlyThere) {
    // Widened so that the button lies under both taps; only the filter of the blocker in front
    // tells x = 150 from x = 50.
    RectOf(AddButton(screen).Object()).SetSize({400, 100});
    AddBox(screen, "Blocker", {0, 0, 540, 960}).Add<Hole>();
    Tap({150, 50});
    EXPECT_EQ(clicks, 0);
    Tap(OnButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AClickSurvivesATrembleButNotADragOrACancel) {
    Button& button = AddButton(screen);
    // The icon ends at x = 52. The press at 50 lands on it and the release at 55 on the bare
    // button, yet both resolve to the same click target.
    AddBox(button.Object(), "Icon", {0, 0, 52, 100});
    EXPECT_EQ(Pointer::ClickTargetAt(OnButton), ObjectRef(button.Object()));

    Press(OnButton);
    EXPECT_TRUE(button.IsPressed());
    Release(OnButton + Vec2{5, 0});  // From the icon onto the button itself.
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    using Kind = PointerSample::Kind;
    // Feeds all samples before a single frame, so they must be handled one by one and not merged
    // into the last state.
    const auto inOneFrame = [&](std::initializer_list<PointerSample> samples) {
        for (const PointerSample& sample : samples) Input::FeedPointer(sample);
        Step();
        EXPECT_FALSE(button.IsPressed());
        return std::exchange(clicks, 0);
    };
    EXPECT_EQ(
        inOneFrame(
            {{Kind::Press, OnButton}, {Kind::Release, OnButton}, {Kind::Press, OnButton}, {Kind::Release, OnButton}}),
        2);
    // The pointer ends where it began, but on the way it was 40 pixels off, and that makes it a
    // drag for good.
    EXPECT_EQ(inOneFrame(
                  {{Kind::Press, OnButton}, {Kind::Move, {90, 50}}, {Kind::Move, OnButton}, {Kind::Release, OnButton}}),
              0);
    EXPECT_EQ(inOneFrame({{Kind::Press, OnButton}, {Kind::Cancel, OnButton}}), 0);
    // Only 4 pixels, less than the tremble allowed above, but the release is past the button's
    // edge at 100.
    EXPECT_EQ(inOneFrame({{Kind::Press, {98, 50}}, {Kind::Release, {102, 50}}}), 0);
}

TEST_F(PointerTest, ThePressedButtonMayVanish) {
    SceneObject& page = AddPage("Page");
    Button& button = AddButton(page);
    Press(OnButton);
    page.Get<Canvas>()->SetEnabled(false);
    Release(OnButton);
    EXPECT_FALSE(button.IsPressed());

    page.Get<Canvas>()->SetEnabled(true);
    Press(OnButton);
    page.DestroyNow();
    // Stands exactly where the destroyed button was. The release must not count as its click,
    // since the press was never on it.
    Button& successor = AddButton(screen);
    Release(OnButton);
    EXPECT_EQ(clicks, 0);

    // Runs after the counting handler, which was added first, and destroys the button in the
    // middle of its own click. The second tap finds nothing, so the count is 1.
    successor.onClick.Add([&] { successor.Object().DestroyNow(); });
    Tap(OnButton);
    Tap(OnButton);
    EXPECT_EQ(clicks, 1);
}

// Drag and up go to the object that was pressed, while enter and exit follow whatever is under the
// pointer. A release over another object gives no click. The pane has a collider but no pointer
// handlers, so it does not hide the tiles behind it.
TEST_F(PointerTest, ADragAcrossWorldObjectsEndsAtThePressedOne) {
    const Vec2 a = AddTile("A", -10);
    const Vec2 b = AddTile("B", 0);
    const Vec2 c = AddTile("C", 10);
    SceneObject& pane = SceneObject::Create("In front, but deaf");
    pane.SetPosition({0, 0, 20});
    pane.Add<BoxCollider>().size = {100, 100, 1};

    Tap(a);
    EXPECT_THAT(TakeEvents(), ElementsAre("A enter", "A down", "A up", "A click"));
    Press(a);
    MoveTo(b);
    EXPECT_THAT(TakeEvents(), ElementsAre("A down", "A drag", "A exit", "B enter"));
    Release(c);
    EXPECT_THAT(TakeEvents(), ElementsAre("A drag", "B exit", "C enter", "A up"));

    Press(c);
    MoveTo(b);
    TakeEvents();
    // A cancel still sends the pressed object its up, so it can reset itself, but no click.
    Input::FeedPointer({PointerSample::Kind::Cancel, b});
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("B exit", "C up"));

    AddBox(screen, "Page", {0, 0, 540, 960});
    Tap(a);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(PointerTest, GuiControlsTakeThePointerBeforeTheUi) {
    AddButton(screen);
    auto& panel = SceneObject::Create("Panel").Add<GuiPanel>();
    // Lets the panel run its GUI once, so that its controls are known before the first tap.
    Step();
    Tap(OnButton);
    Step(2);
    Press(OnButton);
    // Pressed on the GUI button but released away from it, so neither button counts a click.
    Release({300, 300});
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_EQ(clicks, 0);

    panel.SetEnabled(false);
    Step();
    Tap(OnButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ATextFieldTakesTypingWhileItHasTheKeyboard) {
    auto& panel = SceneObject::Create("Panel").Add<GuiPanel>();
    const auto type = [&](std::string_view text) {
        Input::FeedText(text);
        Step();
    };
    // Typed before the field has the keyboard, so it is lost, like the "y" after the tap
    // elsewhere. In between, "2" grows to "25卡" and one backspace removes the whole last
    // character, not one of its three UTF-8 bytes.
    type("x");
    Tap({250, 940});
    type("5卡");
    Input::FeedKey(Input::BackspaceKey);
    Step();
    Tap({400, 400});
    type("y");
    EXPECT_EQ(panel.text, "25");
}

}  // namespace
