#pragma once

#include "engine/ui/Sprite.h"
#include "game/battle/units/HeroStats.h"

namespace Engine {
class Text;
}

/// How the role card and the advancement page show a hero.
namespace HeroDisplay {

Engine::Sprite Portrait(RoleType type, int level);
/// The attack's whole part, and the cooldown with one decimal.
void ShowStats(HeroStats stats, Engine::Text& attack, Engine::Text& cooldown);

}  // namespace HeroDisplay
