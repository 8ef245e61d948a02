#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

/// How a stream of frames that the processor draws smooths its edges.
enum class Smoothing {
    AsTimeAllows,  ///< With multisampling while frames are quick enough for it, as the governor below decides.
    Cheaply,       ///< Always afterwards, by blurring along the edges.
};

/// Where the processor does the drawing, multisampling adds about half to the work. This gives it up while
/// frames take too long, and takes it back once there is clearly room again. A large window never has it: its
/// pixels are small enough for the edge filter, and its samples would cost more memory than all the rest.
class SmoothingGovernor {
public:
    /// For a stream of frames of `size` pixels.
    bool Multisamples(Vec2i size) const {
        return m_multisamples && static_cast<long long>(size.x) * size.y <= MostSampledPixels;
    }

    /// Takes the time that a frame took to draw, in the way that `Multisamples` said.
    void Record(float milliseconds) {
        // Capped, so that the one long frame of a scene change decides nothing.
        m_typical = Lerp(m_typical, std::min(milliseconds, 2 * Budget), 0.1F);
        ++m_framesSinceChange;
        if (m_multisamples ? m_typical > Budget : m_typical < Roomy && m_framesSinceChange > Patience) {
            m_multisamples = !m_multisamples;
            m_framesSinceChange = 0;
        }
    }

private:
    /// A stream's targets with four samples take 48 bytes a pixel: the colours and depths of one world and the
    /// colours of the next. This leaves room for a tall phone's 540 x 1200, and costs at most 33 MB.
    static constexpr long long MostSampledPixels = 720LL * 960;
    static constexpr float Budget = 12.5F;  ///< Of the 16.7 ms of a frame at 60 a second.
    static constexpr float Roomy = Budget / 1.55F;
    static constexpr int Patience = 180;  ///< Frames before another try, so that the look does not flicker.

    bool m_multisamples = true;
    float m_typical = 0;
    long long m_framesSinceChange = 0;
};

}  // namespace Engine
