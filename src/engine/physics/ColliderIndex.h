#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Shape.h"

struct btDbvtNode;

namespace Engine {

class Collider;

/// Knows where the running colliders are: one bounding-volume tree per layer. Colliders report their own
/// changes, so a search costs nothing for those that have stood still.
class ColliderIndex {
public:
    /// Names one spell of a collider's being switched on. Later spells have greater numbers.
    struct Ticket {
        std::uint32_t number = 0;
        std::uint32_t slot = 0;
    };

    /// Two colliders, the earlier one first.
    struct Pair {
        Ticket first;
        Ticket second;

        std::uint64_t Key() const { return std::uint64_t{first.number} << 32U | second.number; }
        bool operator<(const Pair& other) const { return Key() < other.Key(); }
        bool operator==(const Pair& other) const { return Key() == other.Key(); }
    };

    struct Entry {
        Collider* collider = nullptr;
        std::uint32_t number = 0;  ///< Of its ticket; 0 in a free slot.
        bool isStale = false;
        int layer = 0;
        Shape shape;
        btDbvtNode* leaf = nullptr;
    };

    /// For each layer, the layers that it touches.
    using LayerMatrix = std::array<LayerMask, Layers::Count>;

    ColliderIndex();
    ~ColliderIndex();

    /// Gives the collider's slot. Its shape is first read by the next search, once content has filled it in.
    std::uint32_t Add(Collider& collider);
    void Remove(std::uint32_t slot);
    void MarkStale(std::uint32_t slot);

    /// Null once the collider has been switched off, even if it is on again.
    Collider* Find(Ticket ticket) const {
        const Entry& entry = m_entries[ticket.slot];
        return entry.number == ticket.number ? entry.collider : nullptr;
    }

    /// The colliders that may reach into the bounds, in ticket order. Good until the index next changes.
    const std::vector<const Entry*>& Near(const Bounds& bounds, LayerMask layers);
    /// Every overlap that involves a trigger, on layers that touch, in ticket order.
    void FindContacts(const LayerMatrix& matrix, std::vector<Pair>& contacts);

private:
    struct Trees;

    void CatchUp();
    void Update(std::uint32_t slot);
    void RemoveLeaf(Entry& entry);

    std::unique_ptr<Trees> m_trees;
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_freeSlots;
    std::vector<std::uint32_t> m_staleSlots;
    std::vector<const Entry*> m_found;
    std::uint32_t m_lastNumber = 0;
};

}  // namespace Engine
