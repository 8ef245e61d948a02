/*
 * Shows one line of text through a single instance that is kept per run: a static call finds it,
 * swaps the text and restarts the countdown that hides it.
 */
#include "corvane/modules/init/FloatingMessage.h"

#include "corvane/CoreExtensions.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Corvane {
namespace {

struct Statics {
    Ref<FloatingMessage> instance;
};

}  // namespace

void FloatingMessage::Initialise() {
    PerRun<Statics>().instance = this;
    messageText->SetEnabled(false);
}

void FloatingMessage::ShowMessage(std::string message, float seconds) {
    const Ref<FloatingMessage> instance = PerRun<Statics>().instance;
    if (!instance) return;
    instance->messageText->SetText(std::move(message));
    // An earlier countdown would still hide the text: at 2 seconds each, a message sent 1.5
    // seconds after another would vanish after 0.5.
    instance->StopAllRoutines();
    instance->StartRoutine(instance->ShowFor(seconds));
}

Routine FloatingMessage::ShowFor(float seconds) const {
    messageText->SetEnabled(true);
    co_await RealSeconds(seconds);
    messageText->SetEnabled(false);
}

void FloatingMessageInitModule::CreateComponent(Initialiser& initialiser) {
    CoreExtensions::ResetLocal(canvas.Instantiate(initialiser.Object())).Get<FloatingMessage>()->Initialise();
}

}  // namespace Corvane
