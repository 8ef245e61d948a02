#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "corvane/tween/TweenCase.h"

namespace Corvane {

/// The running cases of one update method, in the order in which they started. Killed ones keep their
/// slots until a pass is over, so cases may start and end from inside it. Only the tween engine uses this.
class TweenList {
public:
    explicit TweenList(UpdateMethod method) : m_method(method) {}

    static TweenList& Of(UpdateMethod method);

    /// Ends every case without its callbacks.
    void Clear();
    /// The same, and sets aside that many slots.
    void Reset(int slots);

    void Add(TweenCase& tween);
    void QueueKill(const TweenCase& tween) { killingTweens.push_back(tween.ActiveID); }
    void ForEach(TweenCase& (TweenCase::*operation)());

    /// Moves every case on, by scaled or real seconds as it asks.
    void Pass(float delta, float realDelta);
    /// How many passes there have been.
    std::int64_t FramesCount() const { return framesCount; }

private:
    void Grow();
    void Advance(TweenCase& tween, float delta) const;
    void RemoveKilled();
    static void Release(TweenCase& tween);

    UpdateMethod m_method;
    std::size_t m_slots = 0;
    std::int64_t framesCount = 0;
    std::vector<std::shared_ptr<TweenCase>> tweens;
    std::vector<int> killingTweens;  ///< Slots.
};

}  // namespace Corvane
