#pragma once

// The vocabulary that every page is written in. Lengths are units of the 1080 x 1920 reference screen,
// with y up. A canvas is never smaller than that, but may be taller or wider, so hang things from the
// nearest edge. Each function adds one child to `parent`; later children are drawn over earlier ones.

#include <optional>
#include <string>

#include "content/kit/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Content::Ui {

using Engine::Colour;
using Engine::Insets;
using Engine::SceneObject;
using Engine::Vec2;
namespace Anchor = Engine::Anchor;

/// The colour of a row or a well in a cream panel.
inline constexpr Colour Inlay = Engine::Rgb(0xF2DDB0);

/// Where a widget goes in its parent.
struct Frame {
    Vec2 anchorMin = Anchor::Centre;
    Vec2 anchorMax = Anchor::Centre;
    Vec2 position{};  ///< Of its centre.
    Vec2 sizeDelta{};

    /// Gives the object a rectangle there.
    Engine::RectTransform& ApplyTo(SceneObject& object) const;
};

/// A fixed size, with its centre at `position` from an anchor of the parent, or from the parent's centre.
constexpr Frame At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, position, size}; }
constexpr Frame At(Vec2 position, Vec2 size) { return At(Anchor::Centre, position, size); }
/// All of the parent, but for the insets.
Frame Fill(Insets insets = {});
/// The parent's full width, with its centre at `y` from the anchor's height.
constexpr Frame Band(Vec2 anchor, float y, float height) { return {{0, anchor.y}, {1, anchor.y}, {0, y}, {0, height}}; }

/// White type with a heavy outline, for coloured and busy backgrounds. It shrinks to stay on one line.
Engine::TextStyle Heavy(float size, Vec2 alignment = Anchor::Centre);
/// Dark running text for the cream panels. It wraps, and shrinks if it must.
Engine::TextStyle Prose(float size, Vec2 alignment = Anchor::Centre);

/// An empty rectangle that groups others.
SceneObject& Node(SceneObject& parent, std::string name, Frame frame = Fill());
/// A sprite in its own shape. The pointer goes through it, as through a panel and a label.
Engine::Image& Icon(SceneObject& parent, std::string name, Engine::Sprite sprite, Frame frame, Colour tint = {});
/// The same from assets/sprites, named after its file.
Engine::Image& Icon(SceneObject& parent, const std::string& sprite, Frame frame, Colour tint = {});
/// A sliced sprite, stretched to the frame.
Engine::Image& Panel(SceneObject& parent, std::string name, const std::string& sprite, Frame frame, Colour tint = {});
/// A plain rectangle that stops the pointer, even when it is clear.
Engine::Image& Blocker(SceneObject& parent, std::string name, Colour colour, Frame frame = Fill());
/// A `Prose` style takes the dark ink unless a colour is given.
Engine::Text& Label(SceneObject& parent, std::string name, std::string text, Frame frame,
                    const Engine::TextStyle& style, std::optional<Colour> colour = {});

enum class Paint { Green, Blue, Orange, Red, Purple, Grey };

/// A chunky button with nothing on it. However small it looks, it is at least 120 units to the finger.
Engine::Button& PlainButton(SceneObject& parent, std::string name, Paint paint, Frame frame);
/// With one child: its caption, or its icon.
Engine::Button& TextButton(SceneObject& parent, std::string name, Paint paint, Frame frame, std::string caption);
Engine::Button& IconButton(SceneObject& parent, std::string name, Paint paint, Frame frame, const std::string& icon);
/// With both: the icon on the left.
Engine::Button& IconTextButton(SceneObject& parent, std::string name, Paint paint, Frame frame, const std::string& icon,
                               std::string caption);

/// A progress bar, at first empty.
Engine::Slider& Bar(SceneObject& parent, std::string name, Frame frame, Colour colour);
/// A dark pill with an icon on its left end. Returns the number in it.
Engine::Text& Counter(SceneObject& parent, std::string name, const std::string& icon, Frame frame);
/// A title on a ribbon, which looks best about 150 high. Returns the title.
Engine::Text& Ribbon(SceneObject& parent, std::string title, Frame frame, Colour colour);

}  // namespace Content::Ui
