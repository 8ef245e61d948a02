#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

}  // namespace

// These replace the program's own; the array and non-throwing forms go through them.
// Inlined, g++ takes them for mismatched pairs.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

AllocationCounter::AllocationCounter(benchmark::State& state) : m_state(state), m_before(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto made = static_cast<double>(allocations - m_before);
    m_state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}
