/*
 * Builds and cuts convex polygons. They run anticlockwise, so the inside lies to the left of each
 * edge, and both the hull and the clipping rest on one signed side test.
 */
#include "content/maps/Outline.h"

#include <algorithm>

using namespace Engine;

namespace Content {
namespace {

// Steps in a quarter turn: 3 steps of 30 degrees give a rounded corner 4 points.
constexpr int CornerSteps = 3;

/// Positive when the point lies to the left of the line from `from` to `to`.
float Leftness(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Cuts away what is not left of the line and adds a point where an edge crosses it. With sides 3
// and -1 the crossing lies 3 / (3 - -1) = 0.75 of the way along. A point on the line counts as
// outside, yet returns as the crossing if a neighbour is inside.
Outline KeepLeftOf(Vec2 from, Vec2 to, const Outline& outline) {
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 here = outline[i];
        const Vec2 next = outline[(i + 1) % outline.size()];
        const float hereSide = Leftness(from, to, here);
        const float nextSide = Leftness(from, to, next);
        if (hereSide > 0) kept.push_back(here);
        if ((hereSide > 0) != (nextSide > 0)) kept.push_back(Lerp(here, next, hereSide / (hereSide - nextSide)));
    }
    return kept;
}

}  // namespace

Outline RoundedRectangle(Vec2 centre, Vec2 halfSize, std::array<float, 4> radii) {
    constexpr std::array<Vec2, 4> Corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        const float radius = radii[corner];
        const Vec2 pivot = centre + Corners[corner] * (halfSize - radius);
        for (int step = 0; step <= (radius > 0 ? CornerSteps : 0); ++step) {
            // Corner 1 sweeps from 90 to 180 degrees. With radius 0 the pivot is the corner
            // itself, and one point is enough.
            const float angle = Pi / 2 * static_cast<float>(corner * CornerSteps + step) / CornerSteps;
            outline.push_back(pivot + radius * Vec2{std::cos(angle), std::sin(angle)});
        }
    }
    return outline;
}

// The near half from left to right, then the far half back.
Outline ConvexHull(std::vector<Vec2> points) {
    if (points.size() < 3) return {};
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Outline hull;
    for (int half = 0; half < 2; ++half) {
        const std::size_t first = hull.size();
        for (const Vec2 point : points) {
            // Drops points that make a right turn or an almost straight line. `first` protects the
            // finished half from the second pass.
            while (hull.size() >= first + 2 && Leftness(hull[hull.size() - 2], hull.back(), point) <= 1e-3F)
                hull.pop_back();
            hull.push_back(point);
        }
        // The next half begins with this same point.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Outline Overlap(Outline a, const Outline& b) {
    for (std::size_t i = 0; i < b.size() && !a.empty(); ++i) a = KeepLeftOf(b[i], b[(i + 1) % b.size()], a);
    // With an empty `b` the loop cuts nothing, and `a` would come back whole.
    return b.empty() ? b : a;
}

}  // namespace Content
