/*
 * Turns each factory's curve into Vec4 keys, so that one key type serves every property, and pairs
 * them with the RestState of the target, which is added if the object has none. Key lists pass
 * through a pool on construction, where equal ones become one shared immutable copy. A player then
 * calls Apply with a time: the keys are evaluated there, and the result goes to the RestState
 * along with the player's serial. Release sends the same serial to let go. The free functions at
 * the end only build curves for the factories.
 */
#include "engine/animation/Track.h"

#include <bit>
#include <unordered_map>

#include "engine/animation/RestState.h"
#include "engine/core/PerRun.h"
#include "engine/core/SceneObject.h"

namespace Engine {
namespace {

// Only the values change type; times and easings carry over, so the packed keys keep the timing of
// the originals.
template <class T, class Pack>
Keyframes<Vec4> Packed(const Keyframes<T>& keys, Pack pack) {
    std::vector<Keyframes<Vec4>::Key> packed;
    packed.reserve(keys.Keys().size());
    for (const auto& key : keys.Keys()) packed.push_back({key.time, pack(key.value), key.easing});
    return Keyframes<Vec4>(std::move(packed));
}

Keyframes<Vec4> Packed(const Keyframes<Vec3>& keys) {
    return Packed(keys, [](Vec3 value) { return Vec4(value, 0); });
}

// Scales a fixed direction by a curve of numbers: the axis (0, 1, 0, 0) with a key of 30 gives (0,
// 30, 0, 0).
Keyframes<Vec4> Along(Vec4 axis, const Curve& curve) {
    return Packed(curve, [axis](float value) { return axis * value; });
}

/// 1 between the two times and 0 outside them, or the reverse.
Keyframes<Vec4> Window(bool inside, float from, float until) {
    const Vec4 within(inside ? 1.0F : 0.0F);
    const Vec4 outside = 1.0F - within;
    // A key's easing shapes the way into it, so Step holds the value before it until the key's own
    // time. Window(true, 1, 3) is 0 from the start, 1 from second 1 and 0 again from second 3.
    std::vector<Keyframes<Vec4>::Key> keys{{0, outside}, {from, within, Easing::Step}};
    // Without an end the last key simply holds. Leaving the infinite key out also keeps Duration
    // finite, as that is the time of the last key.
    if (std::isfinite(until)) keys.push_back({until, outside, Easing::Step});
    return Keyframes<Vec4>(std::move(keys));
}

using Key = Keyframes<Vec4>::Key;

// Keys are alike only when they are alike to the bit, so that sharing never changes what a track plays.
std::size_t Hashed(const std::vector<Key>& keys) {
    // Must cover nothing that Alike ignores, or equal lists would land under different hashes and
    // never be shared. Mixing in sequence makes the order of the keys count too.
    std::size_t hash = keys.size();
    const auto mix = [&hash](float value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001B3U; };
    for (const Key& key : keys) {
        mix(key.time);
        for (int i = 0; i < 4; ++i) mix(key.value[i]);
        hash = (hash ^ static_cast<std::size_t>(key.easing)) * 0x100000001B3U;
    }
    return hash;
}

// Comparing bits differs from == in two cases: 0 and -0 are kept apart, and a NaN matches itself.
// A field added to Key must be compared here, or lists that differ in it alone would be merged.
bool Alike(const std::vector<Key>& a, const std::vector<Key>& b) {
    const auto same = [](float x, float y) {
        return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
    };
    return std::ranges::equal(a, b, [&same](const Key& x, const Key& y) {
        return same(x.time, y.time) && same(x.value.x, y.value.x) && same(x.value.y, y.value.y) &&
               same(x.value.z, y.value.z) && same(x.value.w, y.value.w) && x.easing == y.easing;
    });
}

/// The keys that tracks share. Entries whose tracks are all gone are swept out whenever the pool has doubled
/// since the last sweep.
struct SharedKeys {
    // A multimap, because different lists may have the same hash. The weak pointers leave
    // ownership with the tracks, so the pool keeps no keys alive.
    std::unordered_multimap<std::size_t, std::weak_ptr<const Keyframes<Vec4>>> entries;
    std::size_t sweepAt = 64;
};

}  // namespace

Track::Track(SceneObject& target, Property property, Keys keys)
    : m_target(target.GetOrAdd<RestState>()), m_keys(Shared(std::move(keys))), m_property(property) {}

std::shared_ptr<const Track::Keys> Track::Shared(Keys keys) {
    // The binding is by reference, so setting sweepAt below changes the pool's own record.
    auto& [pool, sweepAt] = PerRun<SharedKeys>();

    const std::size_t hash = Hashed(keys.Keys());
    auto [first, last] = pool.equal_range(hash);
    for (auto entry = first; entry != last; ++entry) {
        // An expired entry locks to null and is passed over. Holding the lock keeps the keys alive
        // while they are compared and returned.
        if (auto shared = entry->second.lock(); shared && Alike(shared->Keys(), keys.Keys())) return shared;
    }
    // Only a miss can make the pool grow, so only a miss checks for a sweep. It comes after the
    // search because erasing may invalidate the range's iterators.
    if (pool.size() >= sweepAt) {
        std::erase_if(pool, [](const auto& entry) { return entry.second.expired(); });
        // If 50 entries survive, the next sweep waits for 100; if 20 do, it waits for 64. The cost
        // of sweeping is thus spread over many insertions.
        sweepAt = std::max<std::size_t>(64, 2 * pool.size());
    }
    // The hash had to be taken before this move, which gives up the contents of `keys`.
    auto shared = std::make_shared<const Keys>(std::move(keys));
    pool.emplace(hash, shared);
    return shared;
}

Track Track::Move(SceneObject& target, const Keyframes<Vec3>& offset) {
    return {target, Property::Position, Packed(offset)};
}

Track Track::Move(SceneObject& target, Vec3 axis, const Curve& distance) {
    return {target, Property::Position, Along({axis, 0}, distance)};
}

Track Track::Turn(SceneObject& target, const Keyframes<Vec3>& degrees) {
    return {target, Property::Rotation, Packed(degrees)};
}

Track Track::Turn(SceneObject& target, Vec3 axis, const Curve& degrees) {
    return {target, Property::Rotation, Along({axis, 0}, degrees)};
}

Track Track::Scale(SceneObject& target, const Curve& factor) {
    return {target, Property::Scale, Along({1, 1, 1, 0}, factor)};
}

Track Track::Stretch(SceneObject& target, const Keyframes<Vec3>& factors) {
    return {target, Property::Scale, Packed(factors)};
}

// The gradient's alpha is dropped, since opacity is the separate property that Fade drives.
Track Track::Tint(SceneObject& target, const Gradient& colour) {
    return {target, Property::Colour, Packed(colour, [](Colour c) { return Vec4(c.r, c.g, c.b, 0); })};
}

Track Track::Fade(SceneObject& target, const Curve& alpha) { return {target, Property::Alpha, Along(Vec4(1), alpha)}; }

Track Track::Flash(SceneObject& target, const Curve& amount) {
    return {target, Property::Flash, Along(Vec4(1), amount)};
}

Track Track::Show(SceneObject& target, float from, float until) {
    return {target, Property::Active, Window(true, from, until)};
}

Track Track::Hide(SceneObject& target, float from, float until) {
    return {target, Property::Active, Window(false, from, until)};
}

// Other tracks may share the keys, so a copy is shifted and pooled anew. Keys at 0 and 0.3 delayed
// by 0.5 move to 0.5 and 0.8, and the first value holds until 0.5.
Track Track::After(float seconds) const {
    std::vector<Key> keys = m_keys->Keys();
    for (auto& key : keys) key.time += seconds;
    Track later = *this;
    later.m_keys = Shared(Keys(std::move(keys)));
    return later;
}

void Track::Apply(float time, const Component& player) const {
    if (RestState* target = m_target.Get()) target->Drive(m_property, m_keys->Evaluate(time), player.Serial());
}

void Track::Prefetch() const {
    if (const RestState* target = m_target.Get()) target->Prefetch(m_property);
}

void Track::PrefetchObject() const {
    if (const RestState* target = m_target.Get()) target->PrefetchObject();
}

void Track::Release(const Component& player) const {
    if (RestState* target = m_target.Get()) target->Release(m_property, player.Serial());
}

// Swing(30, 0.8) passes 30 at 0.2 s, 0 at 0.4 s and -30 at 0.6 s. Easing out towards each peak and
// in away from it slows the motion at the peaks and keeps it quick through 0, also where a loop
// joins.
Curve Swing(float amplitude, float seconds) {
    return {{0, 0},
            {seconds * 0.25F, amplitude, Easing::Out},
            {seconds * 0.5F, 0, Easing::In},
            {seconds * 0.75F, -amplitude, Easing::Out},
            {seconds, 0, Easing::In}};
}

Curve Pulse(float rest, float peak, float seconds, int count) {
    std::vector<Curve::Key> keys{{0, rest}};
    // Odd halves end at the peak and even ones at rest, so the last key is always at rest. With a
    // count of 2 over 1 s, the peaks fall at 0.25 and 0.75. A count of 0 leaves the single rest
    // key and never reaches the division.
    for (int half = 1; half <= 2 * count; ++half) {
        const float share = static_cast<float>(half) / static_cast<float>(2 * count);
        keys.push_back({seconds * share, half % 2 == 1 ? peak : rest, Easing::InOut});
    }
    return Curve(std::move(keys));
}

Curve Shake(float amplitude, float seconds, int count) {
    std::vector<Curve::Key> keys{{0, 0}};
    for (int half = 0; half < 2 * count; ++half) {
        // Each peak sits in the middle of its half swing, and its height shrinks in proportion to
        // the time gone. Shake(10, 1, 1) gives 7.5 at 0.25 s, -2.5 at 0.75 s and 0 at 1 s, so even
        // the first peak stays below the amplitude.
        const float share = (static_cast<float>(half) + 0.5F) / static_cast<float>(2 * count);
        keys.push_back({seconds * share, (half % 2 == 0 ? amplitude : -amplitude) * (1 - share), Easing::InOut});
    }
    keys.push_back({seconds, 0, Easing::InOut});
    return Curve(std::move(keys));
}

Curve Ramp(float from, float to, float seconds, Easing easing) { return {{0, from}, {seconds, to, easing}}; }

}  // namespace Engine
