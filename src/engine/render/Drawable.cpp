/*
 * Running drawables sit in one vector without gaps, and each knows its own index, so that leaving
 * needs no search.
 */
#include "engine/render/Drawable.h"

#include <vector>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct Drawables {
    std::vector<Drawable*> running;
};

}  // namespace

std::span<Drawable* const> Drawable::All() { return PerRun<Drawables>().running; }

void Drawable::OnEnable() {
    auto& running = PerRun<Drawables>().running;
    m_slot = static_cast<std::uint32_t>(running.size());
    running.push_back(this);
}

void Drawable::OnDisable() {
    auto& running = PerRun<Drawables>().running;
    // The last one moves into the gap and must learn its new index. If this is the last, nothing
    // moves.
    running.back()->m_slot = m_slot;
    running[m_slot] = running.back();
    running.pop_back();
}

}  // namespace Engine
