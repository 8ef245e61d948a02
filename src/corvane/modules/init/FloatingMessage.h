#pragma once

#include "corvane/modules/init/Initialiser.h"

namespace Engine {
class Text;
}

namespace Corvane {

/// A line of text that shows for a moment, over whichever scene there is.
class FloatingMessage : public Engine::Component {
public:
    Engine::Ref<Engine::Text> messageText;

    /// Makes this the one that shows messages, with none showing.
    void Initialise();
    /// Replaces any other, for that much real time. Before `Initialise` it does nothing.
    static void ShowMessage(std::string message, float seconds = 2);

private:
    Engine::Routine ShowFor(float seconds) const;
};

class FloatingMessageInitModule : public InitModule {
public:
    Engine::Template canvas;  ///< With a `FloatingMessage` at its root.

    FloatingMessageInitModule() : InitModule("Floating Message") {}

    void CreateComponent(Initialiser& initialiser) override;
};

}  // namespace Corvane
