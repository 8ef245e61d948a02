/*
 * Keeps the enabled lightings in a shared roster, joined and left with enabling, so that the
 * newest stands last.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Roster.h"

namespace Engine {

Ref<Lighting> Lighting::Current() {
    const auto& all = Roster<Lighting>::Members();
    return all.empty() ? nullptr : all.back();
}

void Lighting::OnEnable() { Roster<Lighting>::Join(*this); }
void Lighting::OnDisable() { Roster<Lighting>::Leave(*this); }

}  // namespace Engine
