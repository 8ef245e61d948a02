/*
 * Keeps a stack of release functions and runs it down at the end.
 */
#include "engine/core/PerRun.h"

#include <vector>

namespace Engine::Detail {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void AtEndOfRun(void (*release)()) { releases.push_back(release); }

void EndRun() {
    while (!releases.empty()) {
        const auto release = releases.back();
        // Popped before the call, so a release may register another.
        releases.pop_back();
        release();
    }
}

}  // namespace Engine::Detail
