/*
 * Holds the running cases of each update method and moves them on. A pass goes through the slots,
 * and `Advance` checks, moves and completes the case in each. Killed cases keep their slots until
 * the end of the pass, when `RemoveKilled` closes the gaps. A listed case's `ActiveID` must match
 * its index in `tweens`, since removal goes by slot.
 */
#include "corvane/tween/TweenList.h"

#include <array>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace Corvane {
namespace {

constexpr std::size_t SlotsPerGrowth = 50;
// In the order of `UpdateMethod`, whose value serves as the index.
constexpr std::array ListNames{"update", "fixed", "late"};

struct Lists {
    std::array<TweenList, 3> byMethod{TweenList(UpdateMethod::Update), TweenList(UpdateMethod::FixedUpdate),
                                      TweenList(UpdateMethod::LateUpdate)};

    ~Lists() {
        for (TweenList& list : byMethod) list.Clear();
    }
};

}  // namespace

TweenList& TweenList::Of(UpdateMethod method) { return PerRun<Lists>().byMethod.at(static_cast<std::size_t>(method)); }

void TweenList::Clear() {
    // This also marks the cases as killed, so one that is cleared during its own pass queues no
    // stale slot when it is killed afterwards.
    for (const auto& tween : tweens) Release(*tween);
    tweens.clear();
    killingTweens.clear();
}

void TweenList::Reset(int slots) {
    Clear();
    m_slots = static_cast<std::size_t>(std::max(slots, 0));
    tweens.reserve(m_slots);
    killingTweens.reserve(m_slots);
}

void TweenList::Add(TweenCase& tween) {
    // With 300 slots, the 301st case raises the limit to 350.
    if (tweens.size() >= m_slots) Grow();
    tween.updateMethod = m_method;
    tween.IsActive = true;
    tween.ActiveID = static_cast<int>(tweens.size());
    tweens.push_back(tween.shared_from_this());
}

void TweenList::Grow() {
    m_slots += SlotsPerGrowth;
    tweens.reserve(m_slots);
    killingTweens.reserve(m_slots);
    Log::Warning(
        "[Tween]: The amount of the tweens ({}) was adjusted. Current size - {}. Change the default amount to prevent "
        "performance leak!",
        ListNames.at(static_cast<std::size_t>(m_method)), m_slots);
}

void TweenList::ForEach(TweenCase& (TweenCase::*operation)()) {
    for (const auto& tween : tweens) std::invoke(operation, *tween);
}

void TweenList::Pass(float delta, float realDelta) {
    ++framesCount;
    for (std::size_t slot = 0; slot < tweens.size(); ++slot) {  // NOLINT: those that start now take part.
        const std::shared_ptr<TweenCase> tween = tweens[slot];  // A callback may clear the list.
        bool survived = false;
        Guarded([&] {
            Advance(*tween, tween->isUnscaled ? realDelta : delta);
            survived = true;
        });
        if (!survived) tween->Kill();  // Or it would fail again in every frame.
    }
    if (!killingTweens.empty()) RemoveKilled();
}

void TweenList::Advance(TweenCase& tween, float delta) const {
    // Comes first because `Invoke` may use the target without a check of its own.
    if (!tween.Validate()) tween.Kill();
    if (!tween.IsActive || tween.isPaused || (!tween.isUnscaled && Time::Scale() == 0)) return;

    if (m_method == UpdateMethod::Update && tween.delay > tween.currentDelay) {
        // Time beyond the delay is not carried over: in passes of 0.4 s, a delay of 1 s ends with
        // the third, at 1.2 s, and the fourth starts from state 0.
        tween.UpdateDelay(delta);
    } else {
        tween.UpdateState(delta);
        tween.Invoke(delta);
    }
    if (!tween.isCompleted) return;
    // The final value goes in before the callbacks, so that they find it applied.
    tween.DefaultComplete();
    tween.InvokeCompleteEvent();
    tween.Kill();
}

void TweenList::RemoveKilled() {
    for (const int slot : killingTweens) {
        Release(*tweens[slot]);
        tweens[slot] = nullptr;
    }
    // Slots below the lowest killed one stay as they are. If 1 and 3 out of 0 to 4 are killed, the
    // cases in 2 and 4 move to 1 and 2, in their old order.
    const auto reorganizeFromID = *std::min_element(killingTweens.begin(), killingTweens.end());
    killingTweens.clear();

    tweens.erase(std::remove(tweens.begin() + reorganizeFromID, tweens.end(), nullptr), tweens.end());
    for (int slot = reorganizeFromID; slot < std::ssize(tweens); ++slot) tweens[slot]->ActiveID = slot;
}

// The callbacks go too: one that holds a handle to its own case would keep both alive.
void TweenList::Release(TweenCase& tween) {
    tween.IsActive = false;
    tween.isKilling = true;
    tween.ActiveID = -1;
    tween.tweenCompleted.Clear();
}

}  // namespace Corvane
