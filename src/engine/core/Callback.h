#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Names.h"
#include "engine/core/Ref.h"

namespace Engine {

namespace Detail {

/// What tells one callback from another, whatever its arguments.
struct CallbackIdentity {
    const std::string_view* function = nullptr;  ///< The spelling of the bound function; one per function.
    const void* target = nullptr;
    HandleId owner;             ///< Set when the target can be destroyed under the callback.
    std::uint64_t closure = 0;  ///< Tells closures apart; copies share it.

    bool operator==(const CallbackIdentity&) const = default;
};

inline constinit std::uint64_t closuresMade = 0;

template <auto Function>
inline constexpr std::string_view FunctionSpelling = Spelling<Function>();

}  // namespace Detail

/// Something to call later. Made by `Bind`, it equals any other binding of the same method and object,
/// and is never called once that object (a component, say) is destroyed. A closure equals only its copies.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// A closure without an owner: it must not capture anything that can die before it.
    template <class Closure>
    requires(!std::is_same_v<Closure, Callback> && std::is_invocable_v<Closure&, Args...>)
        Callback(Closure closure)  // NOLINT(google-explicit-constructor)
        : m_call(std::move(closure)), m_identity{.closure = ++Detail::closuresMade} {}

    /// A closure that is dropped with `owner`, and so may capture it.
    template <class Closure>
    Callback(const Handled* owner, Closure closure) : Callback(std::move(closure)) {
        m_identity.owner = owner->Id();
    }

    Callback(Detail::CallbackIdentity identity, std::function<void(Args...)> call)
        : m_call(std::move(call)), m_identity(identity) {}

    /// False when it is empty or its owner is gone; calling it then does nothing.
    explicit operator bool() const { return m_call && (m_identity.owner == HandleId{} || m_identity.owner.IsLive()); }

    void operator()(Args... args) const {
        if (*this) m_call(args...);
    }

    /// "Class::Method" with its namespaces; empty for a closure.
    std::string_view Name() const { return m_identity.function ? *m_identity.function : std::string_view{}; }

    bool operator==(const Callback& other) const { return m_identity == other.m_identity; }

private:
    std::function<void(Args...)> m_call;
    Detail::CallbackIdentity m_identity;
};

namespace Detail {

template <class Result, class Class, class... Args>
Callback<Args...> CallbackFor(Result (Class::*)(Args...));
template <class Result, class Class, class... Args>
Callback<Args...> CallbackFor(Result (Class::*)(Args...) const);
template <class Result, class... Args>
Callback<Args...> CallbackFor(Result (*)(Args...));

}  // namespace Detail

/// `Bind<&Door::Open>(this)`. A target that is not `Handled` must outlive the callback.
template <auto Method, class Target>
decltype(Detail::CallbackFor(Method)) Bind(Target* target) {
    Detail::CallbackIdentity identity{.function = &Detail::FunctionSpelling<Method>};
    if constexpr (std::is_base_of_v<Handled, Target>) {
        identity.owner = static_cast<const Handled*>(target)->Id();
    } else {
        identity.target = target;
    }
    return {identity, [target](auto&&... args) { (target->*Method)(args...); }};
}

/// `Bind<&Score::Reset>()`, for a free or static function.
template <auto Function>
decltype(Detail::CallbackFor(Function)) Bind() {
    return {Detail::CallbackIdentity{.function = &Detail::FunctionSpelling<Function>}, Function};
}

/// A list of callbacks that are called together, in the order added.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> callback) {
        std::erase_if(m_callbacks, [](const auto& listed) { return !listed; });
        if (callback) m_callbacks.push_back(std::move(callback));
    }

    /// Takes out the last equal entry.
    void Remove(const Callback<Args...>& callback) {
        const auto found = std::find(m_callbacks.rbegin(), m_callbacks.rend(), callback);
        if (found != m_callbacks.rend()) m_callbacks.erase(std::next(found).base());
    }

    void Clear() { m_callbacks.clear(); }

    /// Whether anybody listens.
    explicit operator bool() const {
        return std::any_of(m_callbacks.begin(), m_callbacks.end(), [](const auto& listed) { return bool(listed); });
    }

    /// Calls those that were listed when the call began, so a callback may change or destroy the list.
    void operator()(Args... args) const {
        if (m_callbacks.size() == 1) {
            const auto only = m_callbacks.front();  // The usual case, without a copy of the list.
            only(args...);
            return;
        }
        for (const auto& callback : std::vector(m_callbacks)) callback(args...);
    }

private:
    std::vector<Callback<Args...>> m_callbacks;
};

}  // namespace Engine
