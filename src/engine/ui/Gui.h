#pragma once

#include <string>
#include <string_view>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace Engine {

struct GuiStyle {
    int fontSize = 14;     ///< In pixels.
    bool bold = false;     ///< Adds a dark outline, as the one face is bold already.
    Vec2 alignment{0, 1};  ///< An `Anchor`.
    int border = 0;        ///< Pixels of a darker rim round the background.
    Colour textColour;
    Colour background = Colours::Clear;
};

/// Controls for debug panels, which last for one frame: call these from `OnGui`. Rectangles are in pixels from
/// the screen's TOP-left corner. They lie over all other UI, and buttons and fields take the pointer before it.
namespace Gui {

GuiStyle LabelStyle();
GuiStyle ButtonStyle();
GuiStyle TextFieldStyle();

/// The text may have the tags of `Text`.
void Label(const Rect& area, std::string_view text, const GuiStyle& style = LabelStyle());
/// True in the frame in which it is clicked.
bool Button(const Rect& area, std::string_view text, const GuiStyle& style = ButtonStyle());
/// Returns the text with this frame's typing. A press on the field gives it the keyboard; one elsewhere takes it.
std::string TextField(const Rect& area, std::string text, const GuiStyle& style = TextFieldStyle());

}  // namespace Gui
}  // namespace Engine
