#include "engine/physics/PhysicsWorld.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

/// Answers "is it in the list?" for questions that come in the list's own rising order.
class SortedScan {
public:
    explicit SortedScan(const std::vector<ColliderIndex::Pair>& pairs) : m_next(pairs.begin()), m_end(pairs.end()) {}

    bool Holds(const ColliderIndex::Pair& pair) {
        while (m_next != m_end && *m_next < pair) ++m_next;
        return m_next != m_end && *m_next == pair;
    }

private:
    std::vector<ColliderIndex::Pair>::const_iterator m_next;
    std::vector<ColliderIndex::Pair>::const_iterator m_end;
};

}  // namespace

void PhysicsWorld::Step(float seconds) {
    for (RigidBody* body : m_bodies) body->Simulate(seconds);
    m_formerContacts.swap(m_contacts);
    m_colliders.FindContacts(layerMatrix, m_contacts);
    DeliverContacts();
}

// Exits come first, so that something that jumps from one trigger to the next is never in both.
void PhysicsWorld::DeliverContacts() {
    SortedScan present(m_contacts);
    for (const Pair& pair : m_formerContacts) {
        if (!present.Holds(pair)) TellBoth(pair, Hook::TriggerExit, &Component::OnTriggerExit);
    }
    SortedScan former(m_formerContacts);
    for (const Pair& pair : m_contacts) {
        if (former.Holds(pair)) {
            // Most contacts go on from step to step, and seldom does anything listen to that.
            if ((World::Current().AttachedHooks() & HookBit(Hook::TriggerStay)) == 0) continue;
            TellBoth(pair, Hook::TriggerStay, &Component::OnTriggerStay);
        } else {
            TellBoth(pair, Hook::TriggerEnter, &Component::OnTriggerEnter);
        }
    }
}

void PhysicsWorld::TellBoth(const Pair& pair, Hook hook, Message message) const {
    Tell(pair.first, pair.second, hook, message);
    Tell(pair.second, pair.first, hook, message);
}

// Any callback may switch either side off, so the tickets are checked before each one.
void PhysicsWorld::Tell(ColliderIndex::Ticket listener, ColliderIndex::Ticket other, Hook hook, Message message) const {
    const Collider* own = m_colliders.Find(listener);
    if (!own) return;
    own->Object().Send(hook, [&](Component& component) {
        Collider* touched = m_colliders.Find(other);
        if (touched && m_colliders.Find(listener)) (component.*message)(*touched);
    });
}

}  // namespace Engine
