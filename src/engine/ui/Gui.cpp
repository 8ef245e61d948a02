/*
 * Records debug controls, draws them above the canvases, and turns presses into clicks and
 * keyboard focus. Each Gui call appends a control and answers at once from the state that Press
 * and Release left in GuiLayer. Only the rectangle links a control to that state, so a button or
 * field must keep exactly the same area between the press, the release and the call that reads
 * them.
 */
#include "engine/ui/Gui.h"

#include <ranges>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/ui/GuiLayer.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {

// Its alpha is 1, so a rim is as transparent as its background.
constexpr Colour Darker{0.55F, 0.55F, 0.55F, 1};
constexpr float TextMargin = 3;  ///< Pixels between a background's rim and its text.

class GuiDrawing final : public Drawable {
public:
    std::optional<int> ScreenOrder() const override { return UiTree::OverAllCanvases; }

    // Backgrounds come first, so that the whole panel takes two draw calls.
    void DrawOnScreen(QuadList& screen) override {
        const Painter painter = Painter::OnScreen(screen, 1);
        const auto& controls = GuiLayer::Current().controls;
        for (const auto& control : controls) PaintBackground(painter, control);
        // Layouts are kept between draws and matched to controls by position, so one may still
        // hold another control's text until PaintText sets it.
        m_layouts.resize(controls.size());
        for (std::size_t i = 0; i < controls.size(); ++i) PaintText(painter, controls[i], m_layouts[i]);
    }

private:
    static void PaintBackground(const Painter& painter, const GuiLayer::Control& control) {
        const Colour rim = control.style.background * Darker;
        const Rect face = Insets::All(static_cast<float>(control.style.border)).Shrink(control.area);
        // The rim is a full rectangle under the face, so it has to be filled first.
        if (control.style.border > 0) painter.Fill(control.area, {}, rim);
        painter.Fill(face, {}, GuiLayer::Current().pressed == control.area ? rim : control.style.background);
    }

    static void PaintText(const Painter& painter, const GuiLayer::Control& control, TextLayout& layout) {
        const GuiStyle& style = control.style;
        const auto size = static_cast<float>(style.fontSize);
        // With a border of 1 the text starts 4 pixels in; without a background it starts at the
        // area's edge.
        const float margin = style.background.a > 0 ? static_cast<float>(style.border) + TextMargin : 0;
        const Rect box = Insets::All(margin).Shrink(control.area);
        layout.Set(control.text,
                   {.size = size,
                    .alignment = style.alignment,
                    .minSize = control.takesPointer ? size / 2 : 0,
                    .outline = style.bold ? size / 12 : 0},
                   box.Size());
        layout.Paint(painter, box.Min(), style.textColour);
    }

    std::vector<TextLayout> m_layouts;
};

// On a screen 1080 high, an area at y 10 with height 20 gets y 1050. Areas must be converted the
// same way when stored and when compared.
Rect FromBottom(const Rect& area) {
    return {area.x, Screen::Current().Size().y - area.y - area.height, area.width, area.height};
}

void AddControl(GuiLayer::Control control) {
    GuiLayer& layer = GuiLayer::Current();
    if (!layer.drawing) layer.drawing = SceneObject::Create("Gui").Add<GuiDrawing>().Object();
    layer.controls.push_back(std::move(control));
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. For C3 A9 the loop drops A9
// and the last line C3, so no partial character remains.
void EraseLastCharacter(std::string& text) {
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    while (!text.empty() && continues(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

std::optional<Rect> GuiLayer::ControlAt(Vec2 point) const {
    // Later controls are painted over earlier ones, so the search runs from the back.
    for (const auto& control : std::views::reverse(controls)) {
        if (control.takesPointer && control.area.Contains(point)) return control.area;
    }
    return std::nullopt;
}

bool GuiLayer::Press(Vec2 point) {
    // A press that hits no control clears the focus too. Focus outlasts the release, while
    // `pressed` does not.
    pressed = focused = ControlAt(point);
    return pressed.has_value();
}

void GuiLayer::Release(Vec2 point, bool cancelled) {
    // A click needs the release to be over the rectangle that was pressed; sliding off it first
    // gives none.
    if (!cancelled && pressed == ControlAt(point)) clicked = pressed;
    pressed.reset();
}

GuiStyle Gui::LabelStyle() { return {}; }

GuiStyle Gui::ButtonStyle() {
    return {.alignment = Anchor::Centre, .border = 1, .background = Rgb(0x3A4258).WithAlpha(0.85F)};
}

GuiStyle Gui::TextFieldStyle() {
    return {.alignment = Anchor::Left, .border = 1, .textColour = Colours::Black, .background = Rgb(0xF0F0F0)};
}

void Gui::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
    AddControl({FromBottom(area), std::string(text), style});
}

bool Gui::Button(const Rect& area, std::string_view text, const GuiStyle& style) {
    AddControl({FromBottom(area), std::string(text), style, true});
    std::optional<Rect>& clicked = GuiLayer::Current().clicked;
    if (clicked != FromBottom(area)) return false;
    clicked.reset();  // One click serves one button, though another may take its place in this pass.
    return true;
}

std::string Gui::TextField(const Rect& area, std::string text, const GuiStyle& style) {
    const bool focused = GuiLayer::Current().focused == FromBottom(area);
    if (focused) {
        if (Input::WasKeyPressed(Input::BackspaceKey)) EraseLastCharacter(text);
        text += Input::TypedText();
    }
    // The cursor is only in the drawn copy; the caller gets the text without it.
    AddControl({FromBottom(area), focused ? text + '|' : text, style, true});
    return text;
}

}  // namespace Engine
