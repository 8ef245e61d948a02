#pragma once

#include <memory>
#include <utility>

#include "engine/core/PerRun.h"

namespace Engine {

/// The base of something outside the game that a run talks to. `Interface` itself is the version that
/// reaches nothing; the program puts a real one in its place, and a test a recording one.
template <class Interface>
class Service {
public:
    Service() = default;
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static Interface& Current() { return *PerRun<Slot>().service; }

    /// Replaces the service for the rest of the run.
    template <class Implementation, class... Args>
    static Implementation& Use(Args&&... args) {
        auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& used = *service;
        PerRun<Slot>().service = std::move(service);
        return used;
    }

private:
    struct Slot {
        std::unique_ptr<Interface> service = std::make_unique<Interface>();
    };
};

}  // namespace Engine
