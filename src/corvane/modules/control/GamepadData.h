#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/ui/Sprite.h"

namespace Corvane {

enum class GamepadButtonType { A, B, X, Y, Start, DLeft, DRight, DUp, DDown, RB, LB, L3, R3 };

/// The pictures of a gamepad's buttons.
class GamepadData {
public:
    struct ButtonData {
        GamepadButtonType button = GamepadButtonType::A;
        Engine::Sprite icon;
    };

    std::vector<ButtonData> data;

    /// Of a button that is listed twice, the first icon counts.
    void Initialise() {
        iconsDictionary.Clear();
        for (const auto& [button, icon] : data) iconsDictionary.TryAdd(button, icon);
    }

    /// None for a button that is not listed.
    Engine::Sprite GetButtonIcon(GamepadButtonType button) const { return iconsDictionary.ValueOrDefault(button); }

private:
    Engine::OrderedMap<GamepadButtonType, Engine::Sprite> iconsDictionary;
};

}  // namespace Corvane
