/*
 * Keeps the running colliders in one bounding-volume tree per layer and answers from them what
 * lies near some bounds and which colliders touch. A slot number ties an entry to its leaf.
 * Changes are merely noted as stale slots; both searches begin with CatchUp, which reads the noted
 * shapes and mends their leaves. Leaves are looser than shapes, so Near yields candidates, while
 * FindContacts tests the exact shapes itself.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Engine {
namespace {

// A moving collider's leaf is larger than its shape, so that most moves leave the tree as it is.
constexpr float LeafMargin = 0.25F;
constexpr float MovesAhead = 10;
constexpr float LongestLead = 1;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btDbvtVolume ToBullet(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

std::uint32_t SlotOf(const btDbvtNode* leaf) { return static_cast<std::uint32_t>(leaf->dataAsInt); }

template <class Visit>
struct EachLeaf final : btDbvt::ICollide {
    explicit EachLeaf(Visit visitor) : visit(visitor) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(SlotOf(leaf)); }
    Visit visit;
};

template <class Visit>
struct EachLeafPair final : btDbvt::ICollide {
    explicit EachLeafPair(Visit visitor) : visit(visitor) {}
    using ICollide::Process;
    void Process(const btDbvtNode* a, const btDbvtNode* b) override { visit(SlotOf(a), SlotOf(b)); }
    Visit visit;
};

bool Holds(LayerMask mask, int layer) { return (mask & Layers::Mask(layer)) != 0; }

}  // namespace

struct ColliderIndex::Trees {
    std::array<btDbvt, Layers::Count> byLayer;
    btNodeStack stack;
};

ColliderIndex::ColliderIndex() : m_trees(std::make_unique<Trees>()) {}
ColliderIndex::~ColliderIndex() = default;

std::uint32_t ColliderIndex::Add(Collider& collider) {
    if (m_freeSlots.empty()) {
        m_freeSlots.push_back(static_cast<std::uint32_t>(m_entries.size()));
        m_entries.emplace_back();
    }
    const std::uint32_t slot = m_freeSlots.back();
    m_freeSlots.pop_back();
    m_entries[slot].collider = &collider;
    // Counting starts at 1, which leaves 0 for free slots. A reused slot gets a fresh number, so
    // an old ticket no longer matches in Find.
    m_entries[slot].number = ++m_lastNumber;
    MarkStale(slot);
    return slot;
}

void ColliderIndex::Remove(std::uint32_t slot) {
    Entry& entry = m_entries[slot];
    RemoveLeaf(entry);
    entry.collider = nullptr;
    entry.number = 0;
    // The slot may still be in the stale list. CatchUp skips it while it is free, and if it is
    // reused first, the flag that is still set keeps it from being listed twice.
    m_freeSlots.push_back(slot);
}

void ColliderIndex::MarkStale(std::uint32_t slot) {
    if (!std::exchange(m_entries[slot].isStale, true)) m_staleSlots.push_back(slot);
}

const std::vector<const ColliderIndex::Entry*>& ColliderIndex::Near(const Bounds& bounds, LayerMask layers) {
    CatchUp();
    m_found.clear();
    EachLeaf collect([this](std::uint32_t slot) {
        // While an object is being switched off, its other components may ask before the collider has left.
        if (m_entries[slot].collider->IsActiveAndEnabled()) m_found.push_back(&m_entries[slot]);
    });
    const btDbvtVolume volume = ToBullet(bounds);
    for (int layer = 0; layer < Layers::Count; ++layer) {
        const btDbvt& tree = m_trees->byLayer[layer];
        if (Holds(layers, layer)) tree.collideTVNoStackAlloc(tree.m_root, volume, m_trees->stack, collect);
    }
    std::sort(m_found.begin(), m_found.end(), [](const Entry* a, const Entry* b) { return a->number < b->number; });
    return m_found;
}

void ColliderIndex::FindContacts(const LayerMatrix& matrix, std::vector<Pair>& contacts) {
    CatchUp();
    contacts.clear();
    EachLeafPair collect([&](std::uint32_t slotA, std::uint32_t slotB) {
        const Entry& a = m_entries[slotA];
        const Entry& b = m_entries[slotB];
        if (!Overlap(a.shape, b.shape) || !(a.collider->isTrigger || b.collider->isTrigger)) return;
        if (&a.collider->Object() == &b.collider->Object()) return;
        const Ticket ticketA{a.number, slotA};
        const Ticket ticketB{b.number, slotB};
        // Either collider can arrive as a, so the smaller number goes first: 7 and 3 become 3 and
        // 7. The same two then have the same key in each step, by which PhysicsWorld tells old
        // contacts from new.
        contacts.push_back(a.number < b.number ? Pair{ticketA, ticketB} : Pair{ticketB, ticketA});
    });
    for (int layer = 0; layer < Layers::Count; ++layer) {
        btDbvt& tree = m_trees->byLayer[layer];
        if (tree.empty() || matrix[layer] == 0) continue;
        tree.optimizeIncremental(1);
        // Starting at the layer itself visits two layers once, not twice, which relies on the
        // matrix being symmetric. A tree met with itself gives each pair of its leaves once.
        for (int other = layer; other < Layers::Count; ++other) {
            if (!Holds(matrix[layer], other)) continue;
            tree.collideTTpersistentStack(tree.m_root, m_trees->byLayer[other].m_root, collect);
        }
    }
    // PhysicsWorld walks two of these lists side by side, which works only while both are sorted.
    std::sort(contacts.begin(), contacts.end());
}

void ColliderIndex::CatchUp() {
    for (const std::uint32_t slot : m_staleSlots) {
        m_entries[slot].isStale = false;
        if (m_entries[slot].collider) Update(slot);
    }
    m_staleSlots.clear();
}

void ColliderIndex::Update(std::uint32_t slot) {
    Entry& entry = m_entries[slot];
    // A reused slot still holds the shape of its former collider, but then there is no leaf yet
    // and the movement goes unused.
    const Vec3 was = entry.shape.bounds.Centre();
    entry.shape = entry.collider->WorldShape();
    const Vec3 moved = entry.shape.bounds.Centre() - was;

    const int layer = entry.collider->Object().Layer();
    // One leaf that is not a number would spoil the volumes of all its ancestors.
    const bool hasPlace = Layers::Mask(layer) != 0 && std::isfinite(SqrLength(entry.shape.bounds.Size()));
    // Must run before entry.layer changes, since RemoveLeaf looks there for the tree that holds
    // the leaf.
    if (!hasPlace || layer != entry.layer) RemoveLeaf(entry);
    if (!hasPlace) return;

    entry.layer = layer;
    btDbvt& tree = m_trees->byLayer[layer];
    btDbvtVolume volume = ToBullet(entry.shape.bounds);
    if (!entry.leaf) {
        entry.leaf = tree.insert(volume, nullptr);
        entry.leaf->dataAsInt = static_cast<int>(slot);
    } else if (!entry.leaf->volume.Contain(volume)) {
        // Bullet widens the volume by the margin on all sides and by the lead in front, which is
        // ten times the last move but at most one unit. Moves of 0.03 give 0.25 + 0.3 = 0.55 units
        // ahead, enough for 18 such moves before the leaf must change again.
        tree.update(entry.leaf, volume, ToBullet(MoveTowards({}, moved * MovesAhead, LongestLead)), LeafMargin);
    }
}

void ColliderIndex::RemoveLeaf(Entry& entry) {
    if (entry.leaf) m_trees->byLayer[entry.layer].remove(std::exchange(entry.leaf, nullptr));
}

}  // namespace Engine
