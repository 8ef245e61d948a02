/*
 * Lines are stored with their frame and end time, and both counting and drawing go through
 * Showing, which first drops those that have run out.
 */
#include "engine/render/DebugLines.h"

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace Engine::DebugLines {
namespace {

constexpr float WidthInPixels = 2;

struct Line {
    Vec3 from;
    Vec3 to;
    Colour colour;
    std::uint64_t frame;
    double endTime;
};

std::vector<Line>& Showing() {
    auto& lines = PerRun<std::vector<Line>>();
    // With 0 seconds a line's time is up at once, but it stays until the frame count moves on.
    std::erase_if(lines,
                  [](const Line& line) { return line.frame != Time::FrameCount() && Time::Now() >= line.endTime; });
    return lines;
}

}  // namespace

void Draw(Vec3 from, Vec3 to, Colour colour, float seconds) {
    Showing().push_back({from, to, colour, Time::FrameCount(), Time::Now() + seconds});
}

int Count() { return static_cast<int>(Showing().size()); }

void Detail::AddTo(WorldPass& pass) {
    // The world size of the line's width one unit ahead: at 90 degrees and 1000 pixels of height,
    // 0.004.
    const float widthOneAhead = WidthInPixels * 2 * pass.view.HalfExtent().y / pass.view.size.y;
    for (const Line& line : Showing()) {
        const float width = widthOneAhead * Distance(pass.view.position, line.from);
        pass.AddLine(line.from, line.to, width, line.colour, {.onTop = true});
    }
}

}  // namespace Engine::DebugLines
