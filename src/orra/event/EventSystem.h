#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Callback.h"
#include "orra/event/EventName.h"

namespace Orra::Event {

/// The game-wide event bus. Listeners outlive scenes, but one whose component is destroyed is dropped.
///
///     EventSystem::AddListener(EventName::OnGoldChanged, Engine::Bind<&Purse::Refresh>(this));
///     EventSystem::Dispatch(EventName::OnGoldChanged);
class EventSystem {
public:
    /// A listener that is added twice runs twice.
    template <class... Args>
    static void AddListener(std::string_view key, Engine::Callback<Args...> callBack) {
        static_assert(sizeof...(Args) <= 5, "A listener takes at most five arguments");
        AddListener(key, std::make_shared<Bound<Args...>>(std::move(callBack)));
    }
    static void AddListener(std::string_view key, Engine::Callback<> callBack) {
        AddListener<>(key, std::move(callBack));
    }

    /// Removes the first equal listener.
    template <class... Args>
    static void RemoveListener(std::string_view key, Engine::Callback<Args...> callBack) {
        RemoveListener(key, static_cast<const Listener&>(Bound<Args...>(std::move(callBack))));
    }

    static void RemoveAllListener();

    /// Calls the listeners that take exactly these argument types, in the order added. Text of any kind goes
    /// to the listeners of `std::string`. It walks the live list: one added meanwhile runs too, and one that
    /// removes itself makes the next miss this dispatch.
    template <class... Args>
    static void Dispatch(std::string_view key, const Args&... args) {
        static_assert(sizeof...(Args) <= 3 || sizeof...(Args) == 5, "An event has 0 to 3 arguments, or 5");
        Send<Carried<Args>...>(key, Carry(args)...);
    }

    /// Writes every event name and its listeners to the log.
    static void Log();

private:
    /// How an argument travels: by its own type, except that text of every kind, a character array, a pointer or
    /// a view, is a `std::string`. So a listener of `std::string_view` hears the same events as one of strings.
    template <class T>
    using Carried = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, std::decay_t<T>>;

    /// The argument itself, or the string that it reads as.
    template <class T>
    static decltype(auto) Carry(const T& value) {
        if constexpr (std::is_same_v<Carried<T>, T>) {
            return (value);
        } else {
            return Carried<T>(value);
        }
    }

    struct Listener {
        virtual ~Listener() = default;
        virtual bool IsAlive() const = 0;
        virtual bool Equals(const Listener& other) const = 0;
        virtual std::string_view Name() const = 0;
    };

    /// A listener of these values, whether it takes them by value or by reference.
    template <class... Values>
    struct Taking : Listener {
        virtual void Call(const Values&... values) const = 0;
    };

    template <class... Args>
    struct Bound final : Taking<Carried<Args>...> {
        explicit Bound(Engine::Callback<Args...> bound) : callback(std::move(bound)) {}

        void Call(const Carried<Args>&... values) const override { callback(values...); }
        bool IsAlive() const override { return bool(callback); }
        std::string_view Name() const override { return callback.Name(); }
        bool Equals(const Listener& other) const override {
            const auto* alike = dynamic_cast<const Bound*>(&other);
            return alike && alike->callback == callback;
        }

        Engine::Callback<Args...> callback;
    };

    struct Bus;

    /// The arguments are converted once, before the first listener.
    template <class... Values>
    static void Send(std::string_view key, const Values&... values) {
        ForEachListener(key, [&](const Listener& listener) {
            if (const auto* match = dynamic_cast<const Taking<Values...>*>(&listener)) match->Call(values...);
        });
    }

    static void AddListener(std::string_view key, std::shared_ptr<const Listener> callback);
    static void RemoveListener(std::string_view key, const Listener& callback);
    static void ForEachListener(std::string_view key, const std::function<void(const Listener&)>& visit);
};

}  // namespace Orra::Event
