#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

/// Reports how often `operator new` is called per iteration, from its making to the end of its scope.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& m_state;
    std::uint64_t m_before;
};
