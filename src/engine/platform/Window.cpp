/*
 * Runs the game in a desktop window: a pass of the loop feeds SDL's events to the input and the
 * pacer, steps the runtime, applies what the game asked of the window and sleeps until the next
 * frame is due. `Parts` holds the state that these steps share. `MeasureScreen` sets the letterbox
 * by which `FeedPointer` places the pointer and `Present` the picture, so it must run before
 * either, and again when the size changes. While the pacer reports the game away, nothing is
 * stepped or drawn.
 */
#include "engine/platform/Window.h"

#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/gl/Renderer.h"

namespace Engine {
namespace {

using Clock = FramePacer::Clock;
using Kind = PointerSample::Kind;

constexpr Vec2i PreferredSize{540, 960};
constexpr Vec2i SmallestSize{180, 320};
constexpr int TitleBarAllowance = 64;
constexpr Colour BarColour = Rgb(0x141A33);

Vec2i SizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return PreferredSize;
    // With 768 usable rows this gives 768 - 64 = 704, and the next line a width of 704 * 540 / 960
    // = 396, so the shape is kept.
    const int height = std::clamp(desktop.h - TitleBarAllowance, SmallestSize.y, PreferredSize.y);
    return {height * PreferredSize.x / PreferredSize.y, height};
}

/// While the game is away, the loop looks again this often even when no event comes.
constexpr int AwayWaitMilliseconds = 250;

/// The box is as wide as its longest line, so a long sentence is broken at its spaces.
std::string WrappedForABox(std::string_view message) {
    constexpr std::size_t LongestLine = 64;
    std::string wrapped;
    bool isFirstLine = true;
    for (const std::string_view line : Split(message, '\n')) {
        if (!std::exchange(isFirstLine, false)) wrapped += '\n';
        std::size_t lineLength = 0;
        for (const std::string_view word : Split(line, ' ')) {
            // The 1 is the space before the word. At the start of a line the test fails, so a word
            // longer than the limit gets a line to itself, unbroken.
            if (lineLength > 0 && lineLength + 1 + word.size() > LongestLine) {
                wrapped += '\n';
                lineLength = 0;
            } else if (lineLength > 0) {
                wrapped += ' ';
                ++lineLength;
            }
            wrapped += word;
            lineLength += word.size();
        }
    }
    return wrapped;
}

}  // namespace

struct Window::Parts {
    explicit Parts(const std::string& title) : window(title, SizeThatFitsDesktop()) {}

    void MeasureScreen();
    void ApplyRequests();
    /// False once the user wants to quit.
    bool FeedEvents();
    void Feed(const SDL_Event& event);
    void FeedPointer(Kind kind, Vec2i point);
    void Present();

    VideoSystem video{VideoSystem::Driver::Desktop};
    GlWindow window;
    Gl::Renderer renderer;
    Letterbox area;
    float pixelsPerPoint = 1;  ///< Above 1 on a high-density display.
    Vec2i pointer{};           ///< In the window's points.
    CursorMode cursorMode = CursorMode::Free;
    bool framePending = false;  ///< Drawn into the back buffer, not yet shown.
    FramePacer pacer{Clock::now()};
};

void Window::Parts::MeasureScreen() {
    Vec2i pixels{};
    Vec2i points{};
    SDL_GL_GetDrawableSize(window.Handle(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
    // A window 960 points high with 1920 pixels gives 2. The lower bound of 1 avoids dividing by
    // zero.
    pixelsPerPoint = Vec2{pixels}.y / std::max(1.0F, Vec2{points}.y);
    area = Letterbox::Inside(pixels);
    Screen::Current().width = area.size.x;
    Screen::Current().height = area.size.y;
}

void Window::Parts::ApplyRequests() {
    if (const auto size = std::exchange(Screen::Current().requestedSize, std::nullopt)) {
        SDL_SetWindowSize(window.Handle(), size->x, size->y);
    }
    // The exchange stores the new mode and yields the old one, so SDL is called only on a change,
    // and the lines below see the new mode.
    if (std::exchange(cursorMode, Input::CurrentCursorMode()) != Input::CurrentCursorMode()) {
        SDL_SetRelativeMouseMode(cursorMode == CursorMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowMouseGrab(window.Handle(), cursorMode == CursorMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
}

bool Window::Parts::FeedEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        Feed(event);
    }
    // SDL keeps the window's state from its events, whichever of them the system sent for a change.
    const bool unseen = (SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
    pacer.SetAway(Absence::WindowUnseen, unseen, Clock::now());
    return true;
}

// SDL reports the first finger on a touch screen as the left mouse button.
void Window::Parts::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: FeedPointer(Kind::Move, {event.motion.x, event.motion.y}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            FeedPointer(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                        {event.button.x, event.button.y});
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // SDL's codes for arrows and function keys lie far above 127 and would not survive the
            // cast to `char`. Of the repeats of a held key, only Backspace passes.
            const bool isAscii = key > 0 && key < 128;
            if (isAscii && (event.key.repeat == 0 || key == SDLK_BACKSPACE)) Input::FeedKey(static_cast<char>(key));
            break;
        }
        case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
        case SDL_APP_WILLENTERBACKGROUND: pacer.SetAway(Absence::Background, true, Clock::now()); break;
        case SDL_APP_DIDENTERFOREGROUND: pacer.SetAway(Absence::Background, false, Clock::now()); break;
        case SDL_WINDOWEVENT:
            // This event carries no position, so the cancel comes at the pointer's last one.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FeedPointer(Kind::Cancel, pointer);
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
            break;
        default: break;
    }
}

void Window::Parts::FeedPointer(Kind kind, Vec2i point) {
    pointer = point;
    // With a scale of 2 and a window of 1080 x 1920 pixels, the point (100, 50) is the pixel (200,
    // 100) and becomes (200.5, 1819.5), since the screen's y goes up.
    Input::FeedPointer({kind, area.ToScreen(Vec2{point} * pixelsPerPoint)});
}

// The frame is shown at the next one, so that a processor that draws finishes it while the game steps on.
void Window::Parts::Present() {
    if ((SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_MINIMIZED) != 0) return;
    // Nothing is pending on the first call, so it only draws. The swap must come before the new
    // drawing, which overwrites the back buffer.
    if (std::exchange(framePending, false)) {
        renderer.AwaitFrame();
        SDL_GL_SwapWindow(window.Handle());
    }
    renderer.DrawFrame([this](const Gl::Target& picture) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(BarColour.r, BarColour.g, BarColour.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        picture.CopyTo(0, area.corner, area.corner + area.size);
        glFlush();
    });
    framePending = true;
}

bool Window::ShowRefusal(const std::string& title, const std::string& message) {
    try {
        const VideoSystem video(VideoSystem::Driver::Desktop);
        const std::string text = WrappedForABox(message);
        return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
    } catch (const FatalError&) {
        return false;
    }
}

Window::Window(const std::string& title) : m_parts(std::make_unique<Parts>(title)) {
    SDL_SetWindowMinimumSize(m_parts->window.Handle(), SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);  // Not every display can; the loop keeps its own pace too.
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::Current().dpi = dpi;
    m_parts->MeasureScreen();
}

Window::~Window() = default;

void Window::Run(Runtime& runtime) {
    // Starts the clock afresh, so that the time between opening the window and running it is not
    // counted. `pacer` refers to the member, which `FeedEvents` also updates.
    FramePacer& pacer = m_parts->pacer = FramePacer(Clock::now());
    while (m_parts->FeedEvents()) {
        const std::optional<float> frameSeconds = pacer.FrameSeconds();
        if (!frameSeconds) {
            // Given nowhere to put the event, SDL leaves it queued for the next `FeedEvents`.
            SDL_WaitEventTimeout(nullptr, AwayWaitMilliseconds);
            continue;
        }
        runtime.Step(*frameSeconds, [this] { m_parts->Present(); });
        m_parts->ApplyRequests();
        // At 60 a second, a frame that took 10 ms is followed by about 6.7 ms of sleep. After one
        // of 30 ms the next is due at once, and its step gets 0.03 seconds.
        std::this_thread::sleep_until(pacer.NextFrame(Screen::Current().targetFrameRate, Clock::now()));
    }
}

}  // namespace Engine
