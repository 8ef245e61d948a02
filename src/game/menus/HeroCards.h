#pragma once

#include "engine/ui/Sprite.h"

struct CardSaveData;
struct Hero_Entity;

/// What the menus look up about a hero's card.
namespace HeroCards {

/// Null for an id that the table does not have.
const Hero_Entity* Row(int heroId);
/// Null unless the card is owned.
const CardSaveData* Saved(int heroId);

// None where the icon sets lack it.
Engine::Sprite Portrait(const Hero_Entity& hero);
Engine::Sprite RarityBackground(int rarity);

}  // namespace HeroCards
