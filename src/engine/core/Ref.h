#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

namespace Detail {

/// The current generation of every handle slot.
extern std::vector<std::uint32_t> generations;

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

}  // namespace Detail

/// A slot and the generation it had when the handle was made. Generation 0 is no handle.
struct HandleId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsLive() const { return generation != 0 && Detail::generations[slot] == generation; }
    bool operator==(const HandleId&) const = default;
};

/// The base of everything that a `Ref` can point at.
class Handled {
public:
    Handled();
    virtual ~Handled();
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

    HandleId Id() const { return m_id; }
    /// Rises in order of creation. Sort by this, never by address or slot, where order can be observed.
    std::uint64_t Serial() const { return m_serial; }

protected:
    /// Makes every handle test false from now on, ahead of the memory's release.
    void Retire();

private:
    HandleId m_id;
    std::uint64_t m_serial;
};

/// A weak handle: it tests false once its target is destroyed. Using a false one throws, which the
/// engine reports as an error line at the end of the callback.
template <class T>
class Ref {
public:
    // NOLINTBEGIN(google-explicit-constructor): a handle stands in wherever a pointer would.
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : m_target(&target), m_id(target.Id()) {}
    Ref(T* target) : m_target(target), m_id(target ? target->Id() : HandleId{}) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other)
        : m_target(other.Get()), m_id(other.Id()) {}
    // NOLINTEND(google-explicit-constructor)

    /// A handle to an interface or a member, which lives as long as `owner`.
    Ref(HandleId owner, T* part) : m_target(part), m_id(part ? owner : HandleId{}) {}

    /// The target, or null. Do not keep the pointer beyond the current call.
    T* Get() const { return m_id.IsLive() ? m_target : nullptr; }
    HandleId Id() const { return m_id; }

    /// The same target as another class or interface, or none.
    template <class Other>
    Ref<Other> As() const {
        return {m_id, dynamic_cast<Other*>(Get())};
    }

    explicit operator bool() const { return m_id.IsLive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_id.IsLive()) [[unlikely]]
            Detail::ThrowDeadRef(typeid(T*));
        return m_target;
    }

    /// Handles that test false are all equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_target = nullptr;
    HandleId m_id;
};

}  // namespace Engine
