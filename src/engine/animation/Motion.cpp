/*
 * Runs one-off changes over time, each stored as a run in a player component that is added to the
 * object on first use. The factories at the end wrap a change in a step callback and pass it to
 * the player, which advances its runs in starting order each frame and then erases the finished
 * ones. A handle holds only the player and the run's id. Ending a run just sets a flag, so
 * callbacks may kill or start motions while the list is being walked.
 */
#include "engine/animation/Motion.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Runs the motions that belong to its object, or to a component of it.
class MotionPlayer : public Component {
public:
    /// Takes the eased progress, which ends with exactly 1.
    using Step = std::function<void(float)>;

    /// `owner` is optional.
    static Motion Start(SceneObject& object, Ref<Component> owner, float seconds, MotionOptions options, Step step) {
        // On an inactive object nothing is stored: the handle is empty and no callback is ever
        // called.
        if (!object.IsActiveInTree()) return {};
        auto& player = object.GetOrAdd<MotionPlayer>();
        // Ids count up from 1. Without an owner the player stands in for it, so the run's check
        // needs no special case.
        player.m_runs.push_back(std::make_unique<Run>(Run{.id = ++player.m_lastId,
                                                          .owner = owner ? owner : Ref<Component>(player),
                                                          .seconds = seconds,
                                                          .options = std::move(options),
                                                          .step = std::move(step)}));
        // The player sleeps whenever its list is empty, so a new run has to wake it.
        player.SetAsleep(false);
        return {player, player.m_lastId};
    }

    bool IsActive(std::uint32_t id) const {
        return std::ranges::any_of(m_runs, [id](const auto& run) { return run->id == id && run->IsActive(); });
    }

    void Kill(std::uint32_t id) {
        // The `|=` leaves runs that have already ended as they are. Erasing waits for OnAnimate,
        // since this may be called from inside a step.
        for (const auto& run : m_runs) run->ended |= run->id == id;
    }

private:
    struct Run {
        std::uint32_t id = 0;
        Ref<Component> owner;
        float seconds = 0;
        MotionOptions options;
        Step step;
        float elapsed = 0;
        bool started = false;
        bool ended = false;

        // A run whose owner is off when OnAnimate looks is erased, so switching the owner on later
        // does not resume it.
        bool IsActive() const { return !ended && owner && owner->IsActiveAndEnabled(); }
    };

    void OnDisable() override {
        for (const auto& run : m_runs) run->ended = true;
    }

    void OnAnimate() override {
        const std::size_t count = m_runs.size();  // One that a callback starts has its first step next frame.
        // Goes by index because a callback's push_back may move the vector's storage.
        for (std::size_t i = 0; i < count; ++i) Guarded([&] { Advance(*m_runs[i]); });
        std::erase_if(m_runs, [](const auto& run) { return !run->IsActive(); });
        SetAsleep(m_runs.empty());
    }

    static void Advance(Run& run) {
        run.elapsed += run.options.realTime ? Time::RealDelta() : Time::Delta();
        // With a delay of 0.5 and 2 seconds, an elapsed 0.6 gives a time of 0.1 and a progress of
        // 0.05 before easing. What a frame overshoots the delay by is kept.
        const float time = run.elapsed - run.options.delay;
        if (time < 0 || !run.IsActive()) return;
        if (!std::exchange(run.started, true)) run.options.onStart();
        // Asked again because onStart may have killed the run or switched its owner off.
        if (!run.IsActive()) return;

        // A length of 0 is last at once, so the division below never has a zero divisor.
        const bool last = time >= run.seconds;
        // Set before the callbacks, which therefore see the motion as inactive. A Kill in the last
        // step does not hold back onComplete.
        run.ended = last;
        run.step(last ? 1 : Eased(run.options.easing, time / run.seconds));
        if (last) run.options.onComplete();
    }

    std::vector<std::unique_ptr<Run>> m_runs;  ///< Boxed, as a run's callbacks may add more.
    std::uint32_t m_lastId = 0;
};

namespace {

template <class T>
T Towards(const T& from, const T& to, float progress) {
    // Returns the target itself at the end, where Lerp could be off by a rounding error.
    return progress == 1 ? to : Lerp(from, to, progress);
}

}  // namespace

Motion Motion::Value(Component& owner, float from, float to, float seconds, std::function<void(float)> set,
                     MotionOptions options) {
    return MotionPlayer::Start(owner.Object(), owner, seconds, std::move(options),
                               [from, to, set = std::move(set)](float progress) { set(Towards(from, to, progress)); });
}

Motion Motion::Move(SceneObject& target, Vec3 to, float seconds, MotionOptions options) {
    // With 0 jumps the arc term is 0 throughout, which leaves the straight line.
    return Jump(target, to, 0, 0, seconds, std::move(options));
}

Motion Motion::Jump(SceneObject& target, Vec3 to, float height, int jumps, float seconds, MotionOptions options) {
    // The start is read at the first step, so movement during the delay counts. The bare reference
    // relies on the player being a component of the target's own object.
    auto step = [&target, to, height, jumps, from = std::optional<Vec3>{}](float progress) mutable {
        if (!from) from = target.Position();
        // With 2 jumps, a progress of 0.25 is 0.5 into the first arc, and 4 * 0.5 * 0.5 gives the
        // full height. At progress 1 the remainder is 0, so the last step lands exactly on `to`.
        const float inArc = std::fmod(progress * static_cast<float>(jumps), 1.0F);
        target.SetPosition(Towards(*from, to, progress) + Axis::Up * (4 * height * inArc * (1 - inArc)));
    };
    return MotionPlayer::Start(target, {}, seconds, std::move(options), step);
}

Motion Motion::AnchoredY(RectTransform& target, float to, float seconds, MotionOptions options) {
    auto step = [&target, to, from = std::optional<float>{}](float progress) mutable {
        // Read anew at each step, so that other code may move x meanwhile.
        const Vec2 position = target.AnchoredPosition();
        if (!from) from = position.y;
        target.SetAnchoredPosition({position.x, Towards(*from, to, progress)});
    };
    return MotionPlayer::Start(target.Object(), target, seconds, std::move(options), step);
}

bool Motion::IsActive() const { return m_player && m_player->IsActive(m_id); }

void Motion::Kill() const {
    if (m_player) m_player->Kill(m_id);
}

}  // namespace Engine
