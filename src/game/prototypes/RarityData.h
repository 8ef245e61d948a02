#pragma once

#include <string>

#include "engine/core/Colour.h"

namespace Corvane::Larkspur {

enum class Rarity { Common, Uncomon, Rare, Epic, Legendary };

/// How one rarity is shown. The game's cards go by `CardRarity` instead.
struct RarityData {
    Larkspur::Rarity rarity = Larkspur::Rarity::Common;
    std::string name;
    Engine::Colour mainColor;
    Engine::Colour textColor;

    Larkspur::Rarity Rarity() const { return rarity; }
    const std::string& Name() const { return name; }
    Engine::Colour MainColor() const { return mainColor; }
    Engine::Colour TextColor() const { return textColor; }
};

}  // namespace Corvane::Larkspur
