/*
 * Holds the run's one initialiser in per-run state, which creation fills and `Current` reads.
 */
#include "corvane/modules/init/Initialiser.h"

#include "engine/core/PerRun.h"

using namespace Engine;

namespace Corvane {
namespace {

struct Statics {
    Ref<Initialiser> initialiser;
};

}  // namespace

Ref<Initialiser> Initialiser::Current() {
    const Ref<Initialiser> initialiser = PerRun<Statics>().initialiser;
    if (!initialiser) Log::Error("[Initialiser]: No scene has started the modules!");
    return initialiser;
}

void Initialiser::OnCreate() {
    Ref<Initialiser>& initialiser = PerRun<Statics>().initialiser;
    if (initialiser) {
        Object().Destroy();
        return;
    }
    // This is set before the modules start, so that a module can already find its initialiser
    // through `Current` from within `CreateComponent`.
    initialiser = this;
    Object().KeepAcrossScenes();
    for (const auto& module : m_modules) Guarded([&] { module->CreateComponent(*this); });
}

}  // namespace Corvane
