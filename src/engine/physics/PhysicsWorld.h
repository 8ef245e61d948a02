/*
 * Holds what one run of the physics needs and steps it: the listed bodies move first, then the
 * contacts are found anew and compared with those of the step before, which yields exits, stays
 * and enters.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerRun.h"
#include "engine/physics/ColliderIndex.h"

namespace Engine {

class RigidBody;

/// The state behind `Physics`: the colliders, the bodies in motion and who touches whom.
class PhysicsWorld {
public:
    ColliderIndex::LayerMatrix layerMatrix{};
    LayerMask groundLayers = 0;

    static PhysicsWorld& Current() { return PerRun<PhysicsWorld>(); }

    ColliderIndex& Colliders() { return m_colliders; }

    void AddBody(RigidBody& body) { m_bodies.push_back(&body); }
    void RemoveBody(RigidBody& body) { std::erase(m_bodies, &body); }

    void Step(float seconds);

private:
    using Pair = ColliderIndex::Pair;
    using Message = void (Component::*)(Collider&);

    void DeliverContacts();
    void TellBoth(const Pair& pair, Hook hook, Message message) const;
    void Tell(ColliderIndex::Ticket listener, ColliderIndex::Ticket other, Hook hook, Message message) const;

    ColliderIndex m_colliders;
    // Bodies are not owned, so one must be taken out before it is destroyed.
    std::vector<RigidBody*> m_bodies;
    std::vector<Pair> m_contacts;
    std::vector<Pair> m_formerContacts;
};

}  // namespace Engine
