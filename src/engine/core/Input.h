#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// One thing that the pointer did, at a position in screen pixels.
struct PointerSample {
    enum class Kind {
        Move,
        Press,
        Release,
        Cancel,  ///< The window lost the pointer: a release that is never a click.
    };

    Kind kind = Kind::Move;
    Vec2 position{};
};

enum class CursorMode { Free, Locked, Confined };

/// The one pointer (mouse or finger) and the keyboard, as they were at the start of this frame.
namespace Input {

inline constexpr char BackspaceKey = '\b';

Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
/// All that the pointer did since the last frame, in order: a quick tap fits into one frame.
std::span<const PointerSample> PointerSamples();

/// Keys go by the character that they carry: '1', ' '.
bool WasKeyPressed(char key);
/// The UTF-8 text typed since the last frame.
std::string_view TypedText();

void SetCursorMode(CursorMode mode);
CursorMode CurrentCursorMode();

// For the platform, or a test in its place. What is fed shows in the next frame.
void FeedPointer(PointerSample sample);
void FeedKey(char key);
void FeedText(std::string_view text);

namespace Detail {
void BeginFrame();
}

}  // namespace Input
}  // namespace Engine
