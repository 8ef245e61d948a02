/*
 * Turns frames into rectangles and builds the widgets on them in layers. `Node` makes the child
 * and places it, `Icon` puts an image on it, `Panel` slices that image, and the buttons, bar,
 * counter and ribbon start from a panel. These read the panel's height back once its frame is
 * applied, and derive type size, margins and sprite scale from it. That happens once, at building,
 * so a later change of size does not update them.
 */
#include "content/ui/Widgets.h"

#include <algorithm>

using namespace Engine;

namespace Content::Ui {
namespace {

constexpr float SmallestTapTarget = 120;

/// The part of a button above its lip.
Frame ButtonFace(float margin) { return Fill({margin, margin, margin, margin + 14}); }

// `Paint::Green` gives "button_green". Only the first letter is lowered, so a new paint needs a
// one-word name with a capital, and a sprite to match.
std::string ButtonSprite(Paint paint) {
    std::string name(EnumName(paint));
    name.front() = static_cast<char>(name.front() - 'A' + 'a');
    return "button_" + name;
}

}  // namespace

// Where both anchors are one point, `sizeDelta` is the size itself; where they span the parent, it
// is added to the span, so a negative one shrinks it.
RectTransform& Frame::ApplyTo(SceneObject& object) const {
    auto& rectangle = object.GetOrAdd<RectTransform>();
    rectangle.SetAnchors(anchorMin, anchorMax);
    rectangle.SetSizeDelta(sizeDelta);
    rectangle.SetAnchoredPosition(position);
    return rectangle;
}

// Uneven insets move the centre by half their difference. With 14 on the left, top and right and
// 28 at the bottom, the centre rises by 7 and the size falls by 28 across and 42 down.
Frame Fill(Insets insets) {
    const Vec2 centre{(insets.left - insets.right) / 2, (insets.bottom - insets.top) / 2};
    return {Anchor::BottomLeft, Anchor::TopRight, centre, -insets.Total()};
}

// All is in proportion to the size: 50 gives an outline of 5, a shadow 3 below and a smallest size
// of 27.5. The outline also makes `Label` choose white.
TextStyle Heavy(float size, Vec2 alignment) {
    return {.size = size,
            .alignment = alignment,
            .minSize = size * 0.55F,
            .outline = 2 + size * 0.06F,
            .outlineColour = Palette::Ink,
            .shadow = {0, -size * 0.06F},
            .shadowColour = Palette::Ink,
            .emphasis = Palette::Yellow};
}

TextStyle Prose(float size, Vec2 alignment) {
    return {.size = size, .alignment = alignment, .wrap = true, .minSize = size * 0.7F, .emphasis = Palette::Flame};
}

SceneObject& Node(SceneObject& parent, std::string name, Frame frame) {
    SceneObject& node = parent.AddChild(std::move(name));
    // The layer is copied from the parent, so what is built under a canvas stays on the canvas's
    // layer.
    node.SetLayer(parent.Layer());
    frame.ApplyTo(node);
    return node;
}

Image& Icon(SceneObject& parent, std::string name, Sprite sprite, Frame frame, Colour tint) {
    auto& image = Node(parent, std::move(name), frame).Add<Image>();
    image.sprite = std::move(sprite);
    image.colour = tint;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// One string serves as both the object's name and the sprite's.
Image& Icon(SceneObject& parent, const std::string& sprite, Frame frame, Colour tint) {
    return Icon(parent, sprite, Sprite(sprite), frame, tint);
}

Image& Panel(SceneObject& parent, std::string name, const std::string& sprite, Frame frame, Colour tint) {
    Image& image = Icon(parent, std::move(name), Sprite(sprite), frame, tint);
    image.mode = ImageMode::Sliced;
    return image;
}

Image& Blocker(SceneObject& parent, std::string name, Colour colour, Frame frame) {
    // Starts from `Node` and not from `Icon`, which would give up the pointer.
    auto& image = Node(parent, std::move(name), frame).Add<Image>();
    image.colour = colour;
    return image;
}

Text& Label(SceneObject& parent, std::string name, std::string text, Frame frame, const TextStyle& style,
            std::optional<Colour> colour) {
    auto& label = Node(parent, std::move(name), frame).Add<Text>();
    label.style = style;
    // Without a given colour the outline decides: outlined type is white, plain type charcoal.
    label.colour = colour.value_or(style.outline > 0 ? Palette::White : Palette::Charcoal);
    label.SetText(std::move(text));
    return label;
}

Button& PlainButton(SceneObject& parent, std::string name, Paint paint, Frame frame) {
    Image& face = Panel(parent, std::move(name), ButtonSprite(paint), frame);
    const Vec2 size = face.Rectangle().Size();
    // Zero or less: a negative inset widens the area that takes taps. A button 112 wide gets -4 on
    // each side, which makes 120; one 300 wide gets 0.
    const float across = std::min(0.0F, size.x - SmallestTapTarget) / 2;
    const float down = std::min(0.0F, size.y - SmallestTapTarget) / 2;
    face.raycastTarget = true;
    face.raycastInsets = {across, down, across, down};
    // Keeps the sprite's corners in proportion on low buttons: 112 high gives 0.875. From 128 up
    // the scale stays 1.
    face.spriteScale = std::clamp(size.y / 128, 0.6F, 1.0F);
    return face.Object().Add<Button>();
}

Button& TextButton(SceneObject& parent, std::string name, Paint paint, Frame frame, std::string caption) {
    Button& button = PlainButton(parent, std::move(name), paint, frame);
    Label(button.Object(), "Caption", std::move(caption), ButtonFace(14), Heavy(button.Rectangle().Height() * 0.42F));
    return button;
}

Button& IconButton(SceneObject& parent, std::string name, Paint paint, Frame frame, const std::string& icon) {
    Button& button = PlainButton(parent, std::move(name), paint, frame);
    // The margin grows with the button: at 112 high it is about 16, which leaves the icon some 67
    // units above the lip.
    Icon(button.Object(), icon, ButtonFace(button.Rectangle().Height() * 0.14F));
    return button;
}

Button& IconTextButton(SceneObject& parent, std::string name, Paint paint, Frame frame, const std::string& icon,
                       std::string caption) {
    Button& button = PlainButton(parent, std::move(name), paint, frame);
    const float height = button.Rectangle().Height();
    // At 100 high the icon spans 21 to 75 from the left edge, and the caption begins at 78. The 7
    // lifts the icon to the middle of the face, level with the caption.
    Icon(button.Object(), icon, At(Anchor::Left, {height * 0.48F, 7}, Vec2(height * 0.54F)));
    Label(button.Object(), "Caption", std::move(caption), Fill({height * 0.78F, 14, 28, 28}), Heavy(height * 0.42F));
    return button;
}

Slider& Bar(SceneObject& parent, std::string name, Frame frame, Colour colour) {
    Image& back = Panel(parent, std::move(name), "bar_back", frame);
    back.spriteScale = back.Rectangle().Height() / 44;
    // The gap around the fill scales with the back, 5 units at 44 high and 10 at 88, so the rim
    // keeps its proportions.
    Image& fill = Panel(back.Object(), "Fill", "bar_fill", Fill(Insets::All(5 * back.spriteScale)), colour);
    // Replaces the sliced mode that `Panel` set, so that `fillAmount` decides how much is drawn.
    fill.mode = ImageMode::Filled;
    fill.spriteScale = back.spriteScale;
    fill.fillAmount = 0;
    auto& slider = back.Object().Add<Slider>();
    slider.fill = fill;
    return slider;
}

Text& Counter(SceneObject& parent, std::string name, const std::string& icon, Frame frame) {
    Image& pill = Panel(parent, std::move(name), "panel_pill", frame);
    const float height = pill.Rectangle().Height();
    pill.spriteScale = height / 72;
    // Larger than the pill on purpose: at 72 high the icon is 90 wide with its centre 21.6 from
    // the left edge, so it juts out by about 23. The number starts at 72, clear of it.
    Icon(pill.Object(), icon, At(Anchor::Left, {height * 0.3F, 0}, Vec2(height * 1.25F)));
    return Label(pill.Object(), "Amount", "0", Fill({.left = height, .right = height * 0.3F}), Heavy(height * 0.66F));
}

Text& Ribbon(SceneObject& parent, std::string title, Frame frame, Colour colour) {
    Image& ribbon = Panel(parent, "Ribbon", "ribbon", frame, colour);
    const float height = ribbon.Rectangle().Height();
    ribbon.spriteScale = height / 150;
    // Leaves out the ribbon's tails and lower edge: at 150 high, 75 on each side and 36 at the
    // bottom, so the title sits 18 above the centre.
    const Frame face = Fill({height * 0.5F, 0, height * 0.5F, height * 0.24F});
    return Label(ribbon.Object(), "Title", std::move(title), face, Heavy(height * 0.46F));
}

}  // namespace Content::Ui
