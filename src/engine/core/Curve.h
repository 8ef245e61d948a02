#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Math.h"

namespace Engine {

/// The pace of a change between two values.
enum class Easing {
    Linear,
    In,         ///< Starts slowly.
    Out,        ///< Ends slowly.
    InOut,      ///< Starts and ends slowly.
    Overshoot,  ///< Goes a little too far and settles back.
    Step,       ///< Holds the first value, then jumps.
};

/// Maps a progress from 0 to 1 onto the share of the change made by then.
constexpr float Eased(Easing easing, float t) {
    const float left = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left;
        case Easing::InOut: return t * t * (3 - 2 * t);
        case Easing::Overshoot: return 1 - left * left * (2.7F * left - 1.7F);
        case Easing::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

/// A value that changes over time. It holds its first and last values outside its keys.
template <class T>
class Keyframes {
public:
    struct Key {
        float time = 0;
        T value{};
        Easing easing = Easing::Linear;  ///< How the value arrives at this key.
    };

    Keyframes() = default;
    /// Keys in order of time.
    Keyframes(std::initializer_list<Key> keys) : m_keys(keys) {}
    explicit Keyframes(std::vector<Key> keys) : m_keys(std::move(keys)) {}

    const std::vector<Key>& Keys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }
    /// The time of the last key.
    float Duration() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    T Evaluate(float time) const {
        if (m_keys.empty()) return T{};
        if (time < m_keys.front().time) return m_keys.front().value;
        for (std::size_t i = 1; i < m_keys.size(); ++i) {
            const Key& from = m_keys[i - 1];
            const Key& to = m_keys[i];
            if (time < to.time) {
                return Lerp(from.value, to.value, Eased(to.easing, (time - from.time) / (to.time - from.time)));
            }
        }
        return m_keys.back().value;
    }

private:
    std::vector<Key> m_keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Colour>;

}  // namespace Engine
