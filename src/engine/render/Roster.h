#pragma once

#include <vector>

#include "engine/core/PerRun.h"

namespace Engine {

/// The running components of a class that has few of them, in the order of their enabling.
template <class T>
struct Roster {
    std::vector<T*> members;

    static const std::vector<T*>& Members() { return PerRun<Roster>().members; }
    static void Join(T& member) { PerRun<Roster>().members.push_back(&member); }
    static void Leave(T& member) { std::erase(PerRun<Roster>().members, &member); }
};

}  // namespace Engine
