#pragma once

#include <memory>

#include "engine/core/PerRun.h"

namespace Orra::Common {

/// The base of a plain class of which there is one, made on first use.
template <class T>
class SingleTemplate {
public:
    static T& Instance() {
        auto& instance = Engine::PerRun<Slot>().instance;
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

protected:
    /// Destroys the instance; the next use makes another.
    static void __free() { Engine::PerRun<Slot>().instance.reset(); }  // NOLINT(bugprone-reserved-identifier)

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };
};

}  // namespace Orra::Common
